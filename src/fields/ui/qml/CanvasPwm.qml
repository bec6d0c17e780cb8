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
        Switch {
            id: toggleOnOFF
            objectName: "toggleOnOFF"
            Layout.columnSpan: 2
            Layout.preferredHeight: 64
            text: checked ? "Activée" : "Désactivée"
            font.pixelSize: 22
            checked: page.lien.interrupteur
            palette.windowText: "white"
            Accessible.name: "Sortie PWM " + text
            onToggled: page.lien.toggleOnOff(checked)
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
            Layout.preferredWidth: 200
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
            Layout.preferredWidth: 200
            Layout.preferredHeight: 64
            text: "Valider l'impulsion"
            font.pixelSize: 22
            onClicked: page.lien.validerImpulsion(inputFieldImpultion.text)
        }
    }
}
