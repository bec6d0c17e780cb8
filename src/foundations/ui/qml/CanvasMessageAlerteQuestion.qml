import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The yes/no question panel.
Item {
    objectName: "CanvasMessageAlerteQuestion"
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
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                BoutonTexte {
                    objectName: "ButtonOui"
                    texte: "Oui"
                }
                BoutonTexte {
                    objectName: "ButtonNon"
                    texte: "Non"
                    couleur: "#c62828"
                }
            }
        }
    }
    // Presses outside the panel do not reach the page below.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
