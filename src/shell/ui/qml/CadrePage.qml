import QtQuick

// The one page frame: dark background, title bar at the top. Pages put their back button in
// the bar's left corner (`barre`).
Item {
    id: cadre
    property alias titre: titre
    property alias barre: barre
    property alias fond: fond
    default property alias contenu: zone.data
    anchors.fill: parent

    Rectangle { id: fond; anchors.fill: parent; color: "#1f272b" }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: barre
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 88
        color: "#263238"
        Text {
            id: titre
            objectName: "titrePage"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 28
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Item {
        id: zone
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: barre.bottom
        anchors.bottom: parent.bottom
    }
}
