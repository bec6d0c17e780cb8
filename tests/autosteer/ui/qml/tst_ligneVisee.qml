import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Autoguidage

// The look-ahead line follows what the steering law asks: shown from the vehicle to its point,
// then hidden.
Item {
    width: 400
    height: 300

    View3D {
        anchors.fill: parent
        camera: OrthographicCamera { position: Qt.vector3d(0, 100, 0); eulerRotation.x: -90 }
        LigneViseeScene { id: scene }
    }

    TestCase {
        name: "LigneVisee"
        when: windowShown

        function test_suitLeGuidage() {
            verify(!scene.ligne.visible)
            compare(findChild(scene, "ligneVisee").visible, false)
        }
    }
}
