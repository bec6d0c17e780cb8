import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
                Label { text: "Port " + port; font.bold: true }
                ComboBox {
                    objectName: "dropdownPort" + port
                    model: page.listeBauds
                    currentIndex: port === 1 ? page.indexDropdownPort1 : page.indexDropdownPort2
                    onActivated: (i) => page.selectionnerBauds(port, i)
                }
                Button {
                    objectName: "btnConnexionPort" + port
                    text: port === 1 ? page.texteBoutonPort1 : page.texteBoutonPort2
                    onClicked: port === 1 ? page.clicBoutonPort1() : page.clicBoutonPort2()
                }
                Label { objectName: "textPort" + port; text: port === 1 ? page.textPort1 : page.textPort2 }
                Label {
                    objectName: port === 1 ? "textInfo" : "textInfo2"
                    text: port === 1 ? page.textInfo : page.textInfo2
                    color: "firebrick"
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
            text: page.textInfoErreur
            color: "firebrick"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "objetToggleSwitch"
            visible: page.interrupteursVisibles
            spacing: 16
            Repeater {
                model: ["EGNOS", "RTK", "PPP"]
                delegate: Switch {
                    required property int index
                    required property string modelData
                    objectName: "interrupteur" + modelData
                    text: modelData
                    checked: index === 0 ? page.egnos : index === 1 ? page.rtk : page.ppp
                    onToggled: page.changerInterrupteur(index, checked)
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
            Button {
                objectName: "btnParamAntenne"
                text: "Paramètres antenne"
                visible: page.btnParamAntenneVisible
                onClicked: page.afficherParamAntenne()
            }
            Button {
                objectName: "btnInfoAntenne"
                text: "Informations antenne"
                visible: page.btnParamAntenneVisible
                onClicked: infoAntenne.dialogue.afficher()
            }
            Button {
                objectName: "objetAlerteGyro"
                text: "Gyroscope"
                visible: page.gyroscopeVisible
                onClicked: page.activeMessageAlerteGyro()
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
            Button { objectName: "btnReinitialiseImu"; text: "Réinitialiser l'IMU"; onClicked: page.reinitialiserImu() }
            Button { objectName: "btnAnnuler"; text: "Annuler"; onClicked: page.masquerParamAntenne() }
        }
    }
}
