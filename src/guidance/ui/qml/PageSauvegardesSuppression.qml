import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Guidage

// The save/delete dialog of the left menu: what to save or delete, lines and/or the task's
// coverage. Place it in its slot; it keeps the slot's `visible` in step with the dialog.
Item {
    id: dialogue
    objectName: "PageSauvegardesSuppression"
    anchors.fill: parent

    Connections {
        target: ModeleLignes
        function onChangement() {
            if (dialogue.parent && dialogue.parent.visible !== ModeleLignes.ssVisible)
                dialogue.parent.visible = ModeleLignes.ssVisible
            if (sliderLignes.currentValue !== ModeleLignes.ssLignes)
                sliderLignes.SetStateAndStartAnimation(ModeleLignes.ssLignes)
            if (sliderTaches.currentValue !== ModeleLignes.ssTaches)
                sliderTaches.SetStateAndStartAnimation(ModeleLignes.ssTaches)
        }
    }
    Connections {
        target: dialogue.parent
        function onVisibleChanged() { ModeleLignes.ssVisible = dialogue.parent.visible }
    }

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.6) }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 720
        height: 440
        radius: 12
        color: "#263238"
        border.color: "#90a4ae"
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 32
            spacing: 20
            Text {
                objectName: "textTitre"
                Layout.alignment: Qt.AlignHCenter
                text: ModeleLignes.ssTitre
                color: "white"
                font.pixelSize: 28
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "textMsg"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: ModeleLignes.ssMsg
                color: "white"
                font.pixelSize: 20
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columns: 2
                columnSpacing: 24
                rowSpacing: 16
                Label { text: "Lignes"; color: "white"; font.pixelSize: 22 }
                ToggleSwitch {
                    id: sliderLignes
                    objectName: "sliderLignes"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: "Lignes"
                    onToggleOn: ModeleLignes.ssLignes = true
                    onToggleOff: ModeleLignes.ssLignes = false
                }
                Label { text: "Tâches"; color: "white"; font.pixelSize: 22; visible: ModeleLignes.ssTachesVisible }
                ToggleSwitch {
                    id: sliderTaches
                    objectName: "sliderTaches"
                    visible: ModeleLignes.ssTachesVisible
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: "Tâches"
                    onToggleOn: ModeleLignes.ssTaches = true
                    onToggleOff: ModeleLignes.ssTaches = false
                }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 24
                BoutonLigne { objectName: "btnAnnuler"; texte: "Annuler"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.ssAnnuler() }
                BoutonLigne { objectName: "btnValider"; texte: "Valider"; couleur: "#1565c0"; onAppuiCourt: ModeleLignes.ssValider() }
            }
        }
    }
}
