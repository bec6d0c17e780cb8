import QtQuick
import Tarnis.Coque

// The settings home page: version, storage, frame rate and the quit button.
CanvasQuitter {
    id: page
    objectName: "CanvasQuitter"
    anchors.fill: parent
    visible: false

    Column {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 20

        Text {
            objectName: "txtVersion"
            color: "white"
            font.pixelSize: 22
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            spacing: 12
            Text { text: "Images par seconde :"; color: "#cfd8dc"; font.pixelSize: 20 }
            Text {
                objectName: "txtFps"
                color: "white"
                font.pixelSize: 20
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Rectangle {
            objectName: "transformStockage"
            width: 560
            height: 64
            radius: 8
            color: "#263238"
            border.color: "#546e7a"
            Text {
                objectName: "textStockage"
                anchors.fill: parent
                anchors.margins: 12
                verticalAlignment: Text.AlignVCenter
                color: "white"
                font.pixelSize: 18
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    BoutonCoque {
        objectName: "btnQuitter"
        texte: "Quitter"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 220
        height: 80
        couleur: "#b71c1c"
    }
}
