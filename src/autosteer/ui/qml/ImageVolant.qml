import QtQuick

// The steering-wheel picture of the engage buttons: image 0 released (outline), image 1 engaged
// (filled), tinted by the page's colour and turned in its plane.
Item {
    id: image
    property int index: 0
    property color teinte: "white"
    property real rotationVolant: 0
    implicitWidth: 128
    implicitHeight: 128

    Item {
        anchors.fill: parent
        rotation: image.rotationVolant
        Rectangle {
            objectName: "anneau"
            anchors.fill: parent
            radius: width / 2
            color: image.index === 1 ? Qt.rgba(0.18, 0.49, 0.2, 1) : "#37474f"
            border.color: image.teinte
            border.width: width * 0.09
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.09
            color: image.teinte
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            width: parent.width * 0.09
            height: parent.height * 0.4
            color: image.teinte
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.26
            height: width
            radius: width / 2
            color: image.teinte
        }
    }
}
