import QtQuick
import QtQuick.Controls
import Tarnis.Vehicules

// The bottom menu of the working screen: the 2D/3D switch (it shows the view it switches to)
// and the recentre button after a two-finger gesture. Taps on the ground show or hide it, and
// it hides after 10 s without touch.
Item {
    id: menu
    objectName: "MenuBas"
    property CamerasScene cameras: null
    readonly property bool affiche: cameras !== null && cameras.menuBasAffiche
    width: 400
    height: 96
    // Slides below the bottom edge when hidden.
    property real decalage: affiche ? 0 : height + 16
    Behavior on decalage { NumberAnimation { duration: 250 } }
    transform: Translate { y: menu.decalage }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    Row {
        anchors.centerIn: parent
        spacing: 16
        Button {
            objectName: "btnCam3D"
            width: 120
            height: 64
            text: menu.cameras ? menu.cameras.texteBouton : "2D"
            font.pixelSize: 22
            // Picture 0 in 3D (a cube), picture 1 in 2D (a square seen from above).
            icon.source: menu.cameras && menu.cameras.sprite === 1 ? "qrc:/Tarnis/Vehicules/qml/vue2d.svg" : "qrc:/Tarnis/Vehicules/qml/vue3d.svg"
            onClicked: menu.cameras.switchCam()
        }
        Button {
            objectName: "btnRecentrage"
            width: 160
            height: 64
            text: "Recentrer"
            font.pixelSize: 20
            visible: menu.cameras !== null && menu.cameras.recentrageVisible
            onClicked: menu.cameras.recentrer()
        }
    }
}
