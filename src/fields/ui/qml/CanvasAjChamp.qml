import QtQuick
import QtQuick.Controls
import Tarnis.Champs

// The add-or-edit dialog of a field: its name, with the date and time buttons.
Item {
    id: dialogue
    objectName: "CanvasAjChamp"
    property PageChamps page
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
        onAppuiCourt: dialogue.page.Retour(false)
    }
    Text {
        text: dialogue.page && dialogue.page.modifier ? "Modifier le champ" : "Nouveau champ"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        color: "white"
        font.pixelSize: 32
    }
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text { text: "Nom du champ"; color: "white"; font.pixelSize: 22 }
        TextField {
            id: saisie
            objectName: "inputNom"
            width: 640
            height: 64
            font.pixelSize: 24
            Accessible.name: "Nom du champ"
            text: dialogue.page ? dialogue.page.inputNom : ""
            onTextEdited: dialogue.page.inputNom = text
        }
        Row {
            spacing: 16
            BoutonChamp { objectName: "btnDate"; texte: "Date"; couleur: "#1565c0"; onAppuiCourt: dialogue.page.OnClickDate() }
            BoutonChamp { objectName: "btnheure"; texte: "Heure"; couleur: "#1565c0"; onAppuiCourt: dialogue.page.OnClickHeure() }
        }
    }
    BoutonChamp {
        objectName: "btnValider"
        texte: "Valider"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        onAppuiCourt: dialogue.page.Valider()
    }
}
