import QtQuick

// The busy overlay of the tablet-service pages.
Rectangle {
    anchors.fill: parent
    color: "#a0000000"
    MouseArea { anchors.fill: parent }
    Text {
        anchors.centerIn: parent
        text: "Chargement..."
        color: "white"
        font.pixelSize: 28
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
