import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Positionnement

// Receiver information: the configuration and inertial status the receiver answers with.
Popup {
    id: racine
    objectName: "CanvasInfoAntenne"
    property alias dialogue: dialogue
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: dialogue.visible
    width: 520
    height: 420

    DialogueInfoAntenne { id: dialogue }

    ColumnLayout {
        anchors.fill: parent
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TextArea { objectName: "textInfos"; readOnly: true; text: dialogue.textInfos }
        }
        RowLayout {
            Button { objectName: "transformBtnActualiser"; text: "Actualiser"; enabled: dialogue.actualiserActif; onClicked: dialogue.actualiser() }
            Button { objectName: "transformBtnOK"; text: "OK"; onClicked: dialogue.masquer() }
        }
    }
}
