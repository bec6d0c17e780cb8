import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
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
            BoutonTexte { objectName: "transformBtnActualiser"; texte: "Actualiser"; enabled: dialogue.actualiserActif; onAppuiCourt: dialogue.actualiser() }
            BoutonTexte { objectName: "transformBtnOK"; texte: "OK"; onAppuiCourt: dialogue.masquer() }
        }
    }
}
