import QtQuick
import QtQuick.Controls
import Tarnis.Fondations
import Tarnis.Coque

// The volume page: media volume slider and mute switch.
CanvasVolume {
    id: page
    objectName: "CanvasVolume"
    anchors.fill: parent
    visible: false

    Column {
        anchors.centerIn: parent
        spacing: 24
        Text {
            objectName: "txtPourcentage"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Volume : muet"
            color: "white"
            font.pixelSize: 28
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Slider {
            objectName: "sliderVolume"
            width: 640
            height: 64
            from: 0
            to: 1
            Accessible.name: "Volume"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Text { text: "Muet"; color: "white"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            ToggleSwitch {
                objectName: "toggleMuet"
                width: 110
                height: 64
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Muet"
            }
        }
    }
}
