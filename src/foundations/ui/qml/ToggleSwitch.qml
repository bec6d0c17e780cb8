import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The on/off switch with its default look: a slider only the switch moves, drawn as a track
// with a round handle large enough to read and hit on a cab screen.
ToggleSwitchBase {
    implicitWidth: 90
    implicitHeight: 44
    slider: curseur

    Slider {
        id: curseur
        anchors.fill: parent
        from: 0
        to: 1
        padding: 4
        background: Rectangle {
            radius: height / 2
            // Green as the handle reaches the on end, so the state reads at a glance.
            color: Qt.tint("#9e9e9e", Qt.rgba(0.263, 0.627, 0.278, curseur.value))
            border.color: "#eceff1"
        }
        handle: Rectangle {
            x: curseur.leftPadding + curseur.visualPosition * (curseur.availableWidth - width)
            y: curseur.topPadding + (curseur.availableHeight - height) / 2
            width: curseur.availableHeight
            height: curseur.availableHeight
            radius: height / 2
            color: "white"
        }
    }
}
