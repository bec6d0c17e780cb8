import QtQuick
import Tarnis.Coque

// The start menu: a band of four actions under the vehicle, the version and the back button;
// over it, the safety message. The window gives the menu pages' container.
MenuDemarrage {
    id: menu
    objectName: "MenuDemarrage"
    anchors.fill: parent
    messageSecurite: messageSecurite
    spritesContierChamp: ["fermer", "continuer"]

    Rectangle {
        id: bande
        objectName: "PanneauMenuDemarrage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 128
        anchors.rightMargin: 128
        anchors.bottomMargin: 16
        height: 232
        radius: 16
        color: "#dd1c2529"
        border.color: "#90a4ae"

        Text {
            id: titre
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 14
            text: "Menu principal"
            color: "white"
            font.pixelSize: 26
            font.bold: true
        }
        Text {
            objectName: "textVersion"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 18
            color: "#cfd8dc"
            font.pixelSize: 16
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 18
            spacing: 16

            BoutonCoque { objectName: "btnNouveauChamp"; texte: "Nouveau champ"; width: 200; height: 150; couleur: "#2e7d32" }
            BoutonCoque { objectName: "btnChargerChamp"; texte: "Charger un champ"; width: 200; height: 150; couleur: "#1565c0" }
            // The continue label is the button's sibling (child 1 of the group), not its child.
            Item {
                width: 200
                height: 150
                BoutonCoque {
                    objectName: "btnContinuerChamp"
                    anchors.fill: parent
                    couleur: "#ef6c00"
                    Accessible.name: libelleContinuer.text
                    // Its picture: "continuer" or "fermer", from spritesContierChamp.
                    IconeCoque {
                        objectName: "Image"
                        property string source: "continuer"
                        forme: source
                        anchors.top: parent.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.topMargin: 10
                        width: 36
                        height: 36
                    }
                }
                Text {
                    id: libelleContinuer
                    objectName: "textContinuer"
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.topMargin: 40
                    text: "Continuer"
                    color: "white"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    opacity: parent.children[0].enabled ? 1 : 0.5
                }
            }
            BoutonCoque { objectName: "btnParametres"; texte: "Paramètres"; width: 200; height: 150; couleur: "#546e7a" }
        }
    }

    BoutonCoque {
        objectName: "btnRetourChamp"
        texte: "Retour"
        anchors.left: bande.left
        anchors.bottom: bande.top
        anchors.bottomMargin: 12
        width: 160
        height: 72
        couleur: "#455a64"
    }

    // Modal: over the whole window so that nothing else takes a press while it is shown.
    MessageSecurite {
        id: messageSecurite
        objectName: "MessageSecurite"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: "#99000000" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 720
            height: 380
            radius: 16
            color: "#263238"
            border.color: "#ffb300"
            border.width: 3

            Text {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: 20
                text: "Sécurité"
                color: "#ffb300"
                font.pixelSize: 30
                font.bold: true
            }
            Text {
                objectName: "textMessageSecurite"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -20
                width: parent.width - 64
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: 20
                text: "Le guidage et la direction automatique assistent le conducteur sans le remplacer. "
                      + "Restez à votre poste, attentif à l'environnement et prêt à reprendre le volant à tout moment."
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: 24
                spacing: 32
                BoutonCoque { objectName: "btnRefuser"; texte: "Refuser"; width: 220; height: 80; couleur: "#c62828" }
                BoutonCoque { objectName: "btnValider"; texte: "J'accepte"; width: 220; height: 80; couleur: "#2e7d32" }
            }
        }
    }
}
