import QtQuick
import Tarnis.Fondations

// A side-menu button: a picture (child "Image") over its label (child "Text").
BoutonsClick {
    id: bouton
    property alias texte: label.text
    property alias source: image.source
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
