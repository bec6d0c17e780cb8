import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Positionnement

// The serial receiver tab: the two ports with their baud rates and connect buttons, the
// link-loss indicators, the correction-mode switches and the receiver settings dialog.
Item {
    id: racine
    objectName: "CanvasPortSerie"
    property alias page: page
    implicitWidth: 640
    implicitHeight: 480

    PagePortSerie { id: page }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Repeater {
            model: 2
            delegate: RowLayout {
                required property int index
                readonly property int port: index + 1
                spacing: 8
                Label { text: "Port " + port; font.bold: true; font.pixelSize: 18; color: "white" }
                ComboBox {
                    objectName: "dropdownPort" + port
                    // A finger's size: the list of rates is picked in the cab.
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 64
                    font.pixelSize: 18
                    model: page.listeBauds
                    currentIndex: port === 1 ? page.indexDropdownPort1 : page.indexDropdownPort2
                    onActivated: (i) => page.selectionnerBauds(port, i)
                }
                BoutonTexte {
                    objectName: "btnConnexionPort" + port
                    texte: port === 1 ? page.texteBoutonPort1 : page.texteBoutonPort2
                    onAppuiCourt: port === 1 ? page.clicBoutonPort1() : page.clicBoutonPort2()
                }
                Label { objectName: "textPort" + port; textFormat: Text.PlainText; text: port === 1 ? page.textPort1 : page.textPort2; color: "white" }
                Label {
                    objectName: port === 1 ? "textInfo" : "textInfo2"
                    textFormat: Text.PlainText
                    text: port === 1 ? page.textInfo : page.textInfo2
                    color: "#ff8a80"
                }
                BusyIndicator {
                    objectName: port === 1 ? "objetLoagingCoSerie" : "objetLoagingCoSerie2"
                    visible: page.chargementVisible
                    running: visible
                    implicitWidth: 32; implicitHeight: 32
                }
            }
        }

        Label {
            objectName: "textInfoErreur"
            textFormat: Text.PlainText
            text: page.textInfoErreur
            // A light red: firebrick reads at 2.3:1 on the dark page.
            color: "#ff8a80"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "objetToggleSwitch"
            visible: page.interrupteursVisibles
            spacing: 16
            Repeater {
                model: ["EGNOS", "RTK", "PPP"]
                delegate: RowLayout {
                    id: ligne
                    required property int index
                    required property string modelData
                    readonly property bool allume: index === 0 ? page.egnos : index === 1 ? page.rtk : page.ppp
                    Label { text: ligne.modelData }
                    ToggleSwitch {
                        id: interrupteur
                        objectName: "interrupteur" + ligne.modelData
                        onToggleOn: page.changerInterrupteur(ligne.index, true)
                        onToggleOff: page.changerInterrupteur(ligne.index, false)
                    }
                    // The page decides (one mode at a time, the start-up application): follow it.
                    onAllumeChanged: if (interrupteur.currentValue !== allume) interrupteur.SetStateAndStartAnimation(allume)
                }
            }
        }

        Label {
            objectName: "objetRtkInfo"
            visible: page.rtkInfoVisible
            text: "Corrections RTK : connectez un caster NTRIP."
        }

        RowLayout {
            spacing: 8
            BoutonTexte {
                objectName: "btnParamAntenne"
                texte: "Paramètres antenne"
                visible: page.btnParamAntenneVisible
                onAppuiCourt: page.afficherParamAntenne()
            }
            BoutonTexte {
                objectName: "btnInfoAntenne"
                texte: "Informations antenne"
                visible: page.btnParamAntenneVisible
                onAppuiCourt: infoAntenne.dialogue.afficher()
            }
            // Inertial-unit warning picture, up while the receiver reports its unit not ready.
            Rectangle {
                objectName: "objetImageGyroscope"
                visible: page.gyroscopeVisible
                implicitWidth: 40; implicitHeight: 40
                radius: 20
                color: "#c62828"
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font.pixelSize: 26; font.bold: true }
            }
            BoutonTexte {
                objectName: "objetAlerteGyro"
                texte: "Gyroscope"
                couleur: "#c62828"
                visible: page.gyroscopeVisible
                onAppuiCourt: page.activeMessageAlerteGyro()
            }
        }
        Item { Layout.fillHeight: true }
    }

    CanvasInfoAntenne { id: infoAntenne; anchors.centerIn: parent }

    Popup {
        objectName: "objetCanvasParamAntenne"
        visible: page.paramAntenneVisible
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        ColumnLayout {
            Label { text: "Paramètres antenne" ; font.bold: true }
            BoutonTexte { objectName: "btnReinitialiseImu"; texte: "Réinitialiser l'IMU"; onAppuiCourt: page.reinitialiserImu() }
            BoutonTexte { objectName: "btnAnnuler"; texte: "Annuler"; onAppuiCourt: page.masquerParamAntenne() }
        }
    }
}
