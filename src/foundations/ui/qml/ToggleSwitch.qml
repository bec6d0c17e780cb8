import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The on/off switch with its default look: a slider only the switch moves.
ToggleSwitchBase {
    implicitWidth: 90
    implicitHeight: 44
    slider: curseur

    Slider {
        id: curseur
        anchors.fill: parent
        from: 0
        to: 1
    }
}
