import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Scene

// The local frame (x east, z north, headings clockwise from north) as it lands on screen
// under the north-up top camera: east is to the right, north is up.
Item {
    width: 800
    height: 600

    Scene3D {
        id: scene
        anchors.fill: parent
        vueDessus: true
    }

    TestCase {
        name: "Repere"
        when: windowShown

        function ecranDe(noeud) {
            return scene.mapFrom3DScene(noeud.scenePosition)
        }

        function test_capVersEcran_data() {
            return [
                { tag: "cap 0 nord", cap: 0, dx: 0, dy: -1 },
                { tag: "cap 90 est", cap: 90, dx: 1, dy: 0 },
                { tag: "cap 180 sud", cap: 180, dx: 0, dy: 1 },
                { tag: "cap 270 ouest", cap: 270, dx: -1, dy: 0 },
            ]
        }

        function test_capVersEcran(d) {
            scene.tracteur.cap = d.cap
            wait(50)
            var centre = ecranDe(scene.tracteur)
            var avant = ecranDe(scene.tracteur.avant)
            var vx = avant.x - centre.x
            var vy = avant.y - centre.y
            var n = Math.sqrt(vx * vx + vy * vy)
            verify(n > 10, "the nose must be visibly apart from the centre")
            fuzzyCompare(vx / n, d.dx, 0.02)
            fuzzyCompare(vy / n, d.dy, 0.02)
        }

        function test_positionEstNordVersEcran() {
            scene.tracteur.cap = 0
            scene.tracteur.xEst = 0
            scene.tracteur.zNord = 0
            wait(50)
            var origine = ecranDe(scene.tracteur)
            scene.tracteur.xEst = 5
            scene.tracteur.zNord = 5
            wait(50)
            // The top camera follows the vehicle: measure a fixed node instead.
            var p = scene.mapFrom3DScene(Qt.vector3d(5, 0, -5))
            var o = scene.mapFrom3DScene(Qt.vector3d(0, 0, 0))
            verify(p.x > o.x, "east is to the right")
            verify(p.y < o.y, "north is up")
        }
    }
}
