import QtQuick
import Tarnis.Fondations
import Tarnis.Coque

// A side-menu button: a picture (child "Image") over its label (child "Text").
BoutonsClick {
    id: bouton
    property alias texte: label.text
    property alias source: image.source
    // Our drawn icon, shown until a page puts its own picture on the button.
    property alias icone: dessin.forme
    width: 108
    height: 88
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: bouton.appuye ? "#263238" : "#37474f"
        opacity: 0.92
        border.color: "#b0bec5"
    }
    Image {
        id: image
        objectName: "Image"
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(88, 88)
    }
    IconeCoque {
        id: dessin
        anchors.fill: image
        visible: image.status !== Image.Ready
    }
    Text {
        id: label
        objectName: "Text"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 16
    }
}
