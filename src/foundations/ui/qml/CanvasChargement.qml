import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The progress dialog of the update download, hidden until shown.
CanvasChargementBase {
    objectName: "CanvasChargement"
    anchors.fill: parent
    visible: false
    z: 900
    slider: barre
    textTitre: titre
    textMessage: message

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 640)
        height: Math.min(contenu.implicitHeight + 48, parent.height - 40)
        radius: 12
        color: "#263238"
        border.color: "#90a4ae"

        Column {
            id: contenu
            anchors.fill: parent
            anchors.margins: 24
            spacing: 18
            Text {
                id: titre
                width: parent.width
                color: "white"
                font.pixelSize: 26
                font.bold: true
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
            }
            Text {
                id: message
                width: parent.width
                color: "white"
                font.pixelSize: 20
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
            }
            ProgressBar {
                id: barre
                width: parent.width
                from: 0
                to: 1
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
