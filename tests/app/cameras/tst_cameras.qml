import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import Tarnis.Scene
import Tarnis.Vehicules
import TarnisTest.Cameras

// The main view as the driver touches it: sky above the ground in 3D, only ground in 2D, a
// real two-finger pinch, taps on the ground and the bottom menu's timer.
Item {
    id: fenetre
    width: 1280
    height: 800

    // Named as in the terminal's window: the view itself is no interface element.
    Scene3D {
        id: scene
        objectName: "Scene3D"
        anchors.fill: parent
        cameras: BancCameras.cameras
    }
    // Named as the paint button of the working screen.
    Button {
        id: peinture
        objectName: "btnPeinture"
        text: "Peinture OFF"
        x: 1100
        y: 20
        width: 160
        height: 64
    }
    MenuBas {
        id: menu
        cameras: BancCameras.cameras
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }

    TestCase {
        name: "Cameras"
        when: windowShown

        property var cameras: BancCameras.cameras

        function initTestCase() {
            cameras.surveiller(fenetre.Window.window)
            cameras.objetTouche = function(x, y) {
                var r = scene.pick(x, y)
                return r.objectHit ? r.objectHit.objectName : ""
            }
            plateformeTest.frames(2, 1 / 60)
        }
        function init() {
            if (!cameras.is3D) {
                cameras.switchCam()
                plateformeTest.frames(120, 1 / 100)
            }
            cameras.recentrer()
            cameras.afficherMenuBas(true)
            plateformeTest.frames(1, 1 / 60)
        }

        function estCiel(p) { return p.b > 0.85 && p.r < 0.75 }
        function estSol(p) { return p.g > p.b && p.g > p.r }
        // Under load the ground may reach the screen some frames after the view: grab again
        // until the picture shows what the view has been told to show.
        function capture(nom, pret) {
            waitForRendering(scene)
            var image = null
            tryVerify(function() { image = grabImage(scene); return pret(image) }, 10000, nom + " drawn")
            image.save(BancCameras.dossierCaptures() + "/" + nom + ".png")
            return image
        }

        function test_vues3dEt2d() {
            verify(BancCameras.nombreTuiles() >= 9)
            var image = capture("vue_3d", function(i) { return estCiel(i.pixel(640, 10)) && estSol(i.pixel(640, 790)) })
            verify(estCiel(image.pixel(640, 10)), "sky at the top in 3D: " + image.pixel(640, 10))
            verify(estSol(image.pixel(640, 790)), "ground at the bottom in 3D: " + image.pixel(640, 790))

            var bouton = findChild(menu, "btnCam3D")
            compare(bouton.text, "2D")
            mouseClick(bouton)
            compare(bouton.text, "3D")
            plateformeTest.frames(120, 1 / 100)
            fuzzyCompare(cameras.cameraY, 30, 1e-4)
            var coins = [[100, 10], [1200, 10], [100, 790], [1200, 400]]
            image = capture("vue_2d", function(i) { return coins.every(function(p) { return estSol(i.pixel(p[0], p[1])) }) })
            for (var p of coins)
                verify(estSol(image.pixel(p[0], p[1])), "only ground in 2D, at " + p + ": " + image.pixel(p[0], p[1]))

            mouseClick(bouton)
            compare(bouton.text, "2D")
            plateformeTest.frames(120, 1 / 100)
            fuzzyCompare(cameras.cameraY, 16.02, 1e-4)
        }

        function test_pincementADeuxDoigts() {
            var t = touchEvent(scene)
            t.press(0, scene, 540, 300).press(1, scene, 740, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            t.move(0, scene, 500, 300).move(1, scene, 780, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            t.release(0, scene, 500, 300).release(1, scene, 780, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            verify(cameras.cameraY < 16.02, "zoomed in: " + cameras.cameraY)
            verify(cameras.recentrageVisible)
            var recentrer = findChild(menu, "btnRecentrage")
            tryCompare(recentrer, "visible", true)
            mouseClick(recentrer)
            plateformeTest.frames(1, 1 / 60)
            fuzzyCompare(cameras.cameraY, 16.02, 1e-4)
            compare(cameras.recentrageVisible, false)

            // Both fingers the same way: a pan at constant height.
            t.press(0, scene, 540, 300).press(1, scene, 740, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            t.move(0, scene, 580, 300).move(1, scene, 780, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            t.release(0, scene, 580, 300).release(1, scene, 780, 300).commit()
            plateformeTest.frames(1, 1 / 60)
            fuzzyCompare(cameras.cameraY, 16.02, 1e-4)
            verify(cameras.cameraX < 0, "panned: " + cameras.cameraX)
        }

        function test_appuisSurLeSolEtMinuterie() {
            compare(cameras.menuBasAffiche, true)
            // Picking sees the tiles once they have been drawn.
            waitForRendering(scene)
            // The ground in front of the tractor.
            mouseClick(scene, 640, 350)
            plateformeTest.frames(1, 1 / 60)
            compare(cameras.menuBasAffiche, false)
            mouseClick(scene, 640, 350)
            plateformeTest.frames(1, 1 / 60)
            compare(cameras.menuBasAffiche, true)
            // The sky is no ground tile.
            mouseClick(scene, 640, 10)
            plateformeTest.frames(1, 1 / 60)
            compare(cameras.menuBasAffiche, true)
            // A press on the paint button hides it, whatever else is under the finger.
            mouseClick(peinture)
            plateformeTest.frames(1, 1 / 60)
            compare(cameras.menuBasAffiche, false)
            cameras.afficherMenuBas(true)
            // 10 s without touch.
            plateformeTest.frames(9 * 60, 1 / 60)
            compare(cameras.menuBasAffiche, true)
            plateformeTest.frames(61, 1 / 60)
            compare(cameras.menuBasAffiche, false)
        }
    }
}
