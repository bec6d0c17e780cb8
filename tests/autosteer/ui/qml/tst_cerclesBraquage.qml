import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Autoguidage

// The turning circles load into a scene and stay hidden while the tuning panel is closed.
Item {
    width: 400
    height: 300

    View3D {
        anchors.fill: parent
        camera: OrthographicCamera { position: Qt.vector3d(0, 100, 0); eulerRotation.x: -90 }
        CerclesRayonBraquage { id: cercles }
    }

    TestCase {
        name: "CerclesBraquage"
        when: windowShown

        function test_masquesPanneauFerme() {
            plateformeTest.frames(3, 1 / 120)
            cercles.etat.Dessiner()
            verify(!cercles.etat.cibleVisible)
            verify(!cercles.etat.angleVisible)
            compare(findChild(cercles, "meshCible").visible, false)
        }
    }
}
