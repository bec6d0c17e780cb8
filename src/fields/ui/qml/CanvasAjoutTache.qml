import QtQuick
import QtQuick.Controls
import Tarnis.Champs

// The add-or-rename dialog of a task.
Item {
    id: dialogue
    objectName: "CanvasAjoutTache"
    property PageLimitesEtTaches page
    visible: page && page.dialogueVisible
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#263238"
        MouseArea { anchors.fill: parent }
    }
    BoutonChamp {
        objectName: "btnRetour"
        texte: "Retour"
        couleur: "#455a64"
        x: 16; y: 16
        onAppuiCourt: dialogue.page.OnCLickRetour()
    }
    Text {
        text: dialogue.page && dialogue.page.dialogueModifier ? "Renommer la tâche" : "Nouvelle tâche"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        color: "white"
        font.pixelSize: 32
    }
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text { text: "Nom de la tâche"; color: "white"; font.pixelSize: 22 }
        TextField {
            objectName: "inputFieldNom"
            width: 640
            height: 64
            font.pixelSize: 24
            Accessible.name: "Nom de la tâche"
            text: dialogue.page ? dialogue.page.inputFieldNom : ""
            onTextEdited: dialogue.page.inputFieldNom = text
        }
    }
    BoutonChamp {
        objectName: "btnValider"
        texte: "Valider"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        onAppuiCourt: dialogue.page.OnValider()
    }
}
