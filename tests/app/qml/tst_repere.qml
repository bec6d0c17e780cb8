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
            var vx, vy, n
            // The new heading reaches the scene's transforms at a later frame: wait for it.
            tryVerify(function() {
                var centre = ecranDe(scene.tracteur)
                var avant = ecranDe(scene.tracteur.avant)
                vx = avant.x - centre.x
                vy = avant.y - centre.y
                n = Math.sqrt(vx * vx + vy * vy)
                return n > 10 && Math.abs(vx / n - d.dx) <= 0.02 && Math.abs(vy / n - d.dy) <= 0.02
            }, 5000, "nose towards the heading")
            verify(n > 10, "the nose must be visibly apart from the centre")
            fuzzyCompare(vx / n, d.dx, 0.02)
            fuzzyCompare(vy / n, d.dy, 0.02)
        }

        function test_positionEstNordVersEcran() {
            scene.tracteur.cap = 0
            scene.tracteur.xEst = 0
            scene.tracteur.zNord = 0
            waitForRendering(scene)
            var origine = ecranDe(scene.tracteur)
            scene.tracteur.xEst = 5
            scene.tracteur.zNord = 5
            // The top camera follows the vehicle: measure a fixed node instead, once the move shows.
            var p, o
            tryVerify(function() {
                p = scene.mapFrom3DScene(Qt.vector3d(5, 0, -5))
                o = scene.mapFrom3DScene(Qt.vector3d(0, 0, 0))
                return p.x > o.x && p.y < o.y
            }, 5000, "the view follows the move")
            verify(p.x > o.x, "east is to the right")
            verify(p.y < o.y, "north is up")
        }
    }
}
