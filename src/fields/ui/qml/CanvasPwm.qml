import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Champs

// "PWM": the docking station's speed output, its duty cycle, frequency and pulse constant. It sits
// in the advanced host's frame; the speed goes on being sent while it is hidden.
Item {
    id: page
    objectName: "pagePwm"
    anchors.fill: parent
    property PagePwm lien: PagePwm {}

    Rectangle { anchors.fill: parent; color: "#1f272b" }

    // The switch shows what the output's answers set, without raising its own change.
    Connections {
        target: page.lien
        function onEtatChanged() { toggleOnOFF.checked = page.lien.interrupteur }
    }

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 32
        columns: 3
        columnSpacing: 32
        rowSpacing: 24

        Label { text: "Sortie PWM"; color: "white"; font.pixelSize: 22 }
        RowLayout {
            Layout.columnSpan: 2
            spacing: 16
            Switch {
                id: toggleOnOFF
                objectName: "toggleOnOFF"
                Layout.preferredWidth: 112
                Layout.preferredHeight: 64
                checked: page.lien.interrupteur
                Accessible.name: "Sortie PWM " + etatPwm.text
                onToggled: page.lien.toggleOnOff(checked)
                indicator: Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 104
                    height: 52
                    radius: 26
                    color: toggleOnOFF.checked ? "#2e7d32" : "#546e7a"
                    border.color: "#b0bec5"
                    Rectangle {
                        x: toggleOnOFF.checked ? parent.width - width - 4 : 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 22
                        color: "white"
                    }
                }
            }
            Label {
                id: etatPwm
                objectName: "textEtatPwm"
                text: toggleOnOFF.checked ? "Activée" : "Désactivée"
                color: "white"
                font.pixelSize: 22
            }
        }

        Label { text: "Rapport cyclique (%)"; color: "white"; font.pixelSize: 22 }
        TextField {
            id: inputFieldRapportCyclique
            objectName: "inputFieldRapportCyclique"
            Layout.preferredWidth: 240
            Layout.preferredHeight: 64
            font.pixelSize: 22
            text: page.lien.rapportCyclique
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: "Rapport cyclique (%)"
        }
        Item { width: 1; height: 1 }

        Label { text: "Fréquence (Hz)"; color: "white"; font.pixelSize: 22 }
        TextField {
            id: inputFliedFreq
            objectName: "inputFliedFreq"
            Layout.preferredWidth: 240
            Layout.preferredHeight: 64
            font.pixelSize: 22
            text: page.lien.frequence
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: "Fréquence (Hz)"
        }
        Button {
            objectName: "btnValider"
            Layout.preferredWidth: 280
            Layout.preferredHeight: 64
            text: "Valider"
            font.pixelSize: 22
            onClicked: page.lien.valider(inputFieldRapportCyclique.text, inputFliedFreq.text)
        }

        Label { text: "Impulsions par km"; color: "white"; font.pixelSize: 22 }
        TextField {
            id: inputFieldImpultion
            objectName: "inputFieldImpultion"
            Layout.preferredWidth: 240
            Layout.preferredHeight: 64
            font.pixelSize: 22
            text: page.lien.impultion
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: "Impulsions par km"
        }
        Button {
            objectName: "btnValiderImpoulsion"
            Layout.preferredWidth: 280
            Layout.preferredHeight: 64
            text: "Valider l'impulsion"
            font.pixelSize: 22
            onClicked: page.lien.validerImpulsion(inputFieldImpultion.text)
        }
    }
}
