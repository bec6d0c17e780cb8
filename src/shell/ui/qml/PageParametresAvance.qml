import QtQuick
import Tarnis.Champs
import Tarnis.Coque

// The advanced settings host "CanvasParametresAvance", over the settings host. Its container
// holds the button page "CanvasBoutons" and the slots of the advanced pages; the steering slot
// "CanvasVolantParent" has one child per steering protocol, shown with the active vehicle's.
CanvasParametresAvance {
    id: hote
    objectName: "CanvasParametresAvance"
    anchors.fill: parent
    visible: false
    conteneur: conteneur
    titrePage: cadre.titre

    CadrePage {
        id: cadre
        titre.text: "Paramètres avancé"

        Item {
            id: conteneur
            objectName: "ConteneurParametresAvance"
            anchors.fill: parent
            anchors.margins: 16

            Item {
                objectName: "CanvasBoutons"
                anchors.fill: parent
                Grid {
                    anchors.centerIn: parent
                    columns: 3
                    spacing: 24
                    BoutonCoque { objectName: "btnCan"; texte: "CAN"; width: 240; height: 120 }
                    BoutonCoque { objectName: "btnVolant"; texte: "Volant"; width: 240; height: 120 }
                    BoutonCoque { objectName: "btnSections"; texte: "Sections"; width: 240; height: 120 }
                    BoutonCoque { objectName: "btnPwm"; texte: "PWM"; width: 240; height: 120 }
                    BoutonCoque { objectName: "btnGpio"; texte: "GPIO"; width: 240; height: 120 }
                }
            }
            Item { objectName: "CanvasCan"; anchors.fill: parent; visible: false; CanvasCan {} }
            Item {
                objectName: "CanvasVolantParent"
                anchors.fill: parent
                visible: false
                Item { objectName: "VolantVelmor"; anchors.fill: parent; visible: false
                       Loader { anchors.fill: parent; source: "qrc:/Tarnis/Autoguidage/qml/CanvasVolantVelmor.qml" } }
                Item { objectName: "Pelion2"; anchors.fill: parent; visible: false
                       Loader { anchors.fill: parent; source: "qrc:/Tarnis/Autoguidage/qml/CanvasVolantPelion2.qml" } }
                Item { objectName: "Aucun"; anchors.fill: parent; visible: false
                       Loader { anchors.fill: parent; source: "qrc:/Tarnis/Autoguidage/qml/CanvasVolantDemonstration.qml" } }
            }
            Item {
                objectName: "CanvasSections"
                anchors.fill: parent
                visible: false
                // The host's frame gives its title and back button.
                CanvasSections { barreVisible: false }
            }
            Item { objectName: "CanvasPwm"; anchors.fill: parent; visible: false; CanvasPwm {} }
            Item { objectName: "CanvasGpio"; anchors.fill: parent; visible: false }
        }
    }

    BoutonCoque {
        objectName: "btnRetour"
        texte: "Retour"
        x: 12; y: 8; width: 140; height: 72
    }
    BoutonCoque {
        objectName: "btnMenu"
        texte: "Menu"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8; width: 140; height: 72
        visible: false
    }
}
