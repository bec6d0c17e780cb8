import QtQuick
import QtQuick.Controls

// A labelled text entry of the tablet-service pages.
Column {
    id: champ
    property alias label: etiquette.text
    property alias text: saisie.text
    property alias saisie: saisie
    property alias echoMode: saisie.echoMode
    signal edite(string texte)
    spacing: 4
    Text { id: etiquette; color: "white"; font.pixelSize: 18 }
    TextField {
        id: saisie
        width: champ.width
        height: 64
        font.pixelSize: 22
        Accessible.name: etiquette.text
        onTextEdited: champ.edite(text)
    }
}
