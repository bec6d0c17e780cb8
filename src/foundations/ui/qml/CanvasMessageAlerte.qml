import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The alert panel: a title, a message and OK.
Item {
    objectName: "CanvasMessageAlerte"
    anchors.fill: parent
    visible: false
    z: 1000

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 680)
        height: contenu.implicitHeight + 48
        radius: 12
        color: "#263238"
        border.color: "#90a4ae"

        Column {
            id: contenu
            anchors.fill: parent
            anchors.margins: 24
            spacing: 18
            Text {
                objectName: "TextTitre"
                width: parent.width
                color: "white"
                font.pixelSize: 26
                font.bold: true
                wrapMode: Text.Wrap

            }
            Text {
                objectName: "TextAlerte"
                width: parent.width
                color: "white"
                font.pixelSize: 20
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
            }
            BoutonTexte {
                objectName: "BtnOK"
                anchors.horizontalCenter: parent.horizontalCenter
                texte: "OK"
            }
        }
    }
    // Presses outside the panel do not reach the page below.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
