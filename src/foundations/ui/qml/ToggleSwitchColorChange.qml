import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// A switch whose track and handle blend from their off colours to their on colours.
ToggleSwitchColorChangeBase {
    implicitWidth: 90
    implicitHeight: 44
    slider: curseur
    backgroundImage: curseur.background
    handleImage: curseur.handle
    recolorBackground: true
    recolorHandle: false
    backgroundColorOff: "#9e9e9e"
    backgroundColorOn: "#43a047"

    Slider {
        id: curseur
        anchors.fill: parent
        from: 0
        to: 1
        padding: 4
        background: Rectangle {
            radius: height / 2
            color: "#9e9e9e"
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
