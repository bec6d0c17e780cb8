import QtQuick
import QtQuick.Controls

// A switch sized for the cab: a 72 × 40 track, green when on, and its label in white.
Switch {
    id: interrupteur
    font.pixelSize: 18
    implicitHeight: 64
    indicator: Rectangle {
        x: interrupteur.leftPadding
        y: (interrupteur.height - height) / 2
        width: 72
        height: 40
        radius: 20
        color: interrupteur.checked ? "#43a047" : "#9e9e9e"
        border.color: "#eceff1"
        Rectangle {
            x: interrupteur.checked ? parent.width - width - 4 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            color: "white"
        }
    }
    contentItem: Text {
        leftPadding: 72 + 12
        text: interrupteur.text
        font: interrupteur.font
        color: "white"
        verticalAlignment: Text.AlignVCenter
    }
}
