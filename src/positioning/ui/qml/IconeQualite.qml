import QtQuick

// Fix-quality icon: 0 error, 1 degraded, 2 good; a sign as well as a colour.
Rectangle {
    id: icone
    property int sprite: 0
    implicitWidth: 48
    implicitHeight: 48
    radius: width / 2
    color: sprite === 2 ? "#2e7d32" : sprite === 1 ? "#ef6c00" : "#c62828"
    Accessible.role: Accessible.Indicator
    Accessible.name: sprite === 2 ? "Signal bon" : sprite === 1 ? "Signal dégradé" : "Pas de signal"
    Text {
        anchors.centerIn: parent
        text: icone.sprite === 2 ? "✓" : icone.sprite === 1 ? "~" : "!"
        color: "white"
        font.pixelSize: 28
        font.bold: true
    }
}
