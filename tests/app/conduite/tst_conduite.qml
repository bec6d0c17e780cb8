import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Scene
import Tarnis.Champs
import Tarnis.Vehicules
import TarnisTest.Conduite

// A newcomer without a receiver: fresh data with a vehicle, an implement and a field, manual
// mode chosen; they switch painting on, drag the speed slider to 8 km/h and drive.
Item {
    id: fenetre
    width: 1280
    height: 800

    Scene3D {
        id: scene
        anchors.fill: parent
        pose: BancConduite.pose
        vehicule: BancConduite.controle
        CouvertureChamp { couleurPeinture: "#ff00ff" }
    }
    BoutonPeinture {
        id: bouton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }
    CommandesManuelles {
        id: commandes
        controle: BancConduite.controle
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }

    TestCase {
        name: "ConduiteManuelle"
        when: windowShown

        function cleanupTestCase() {
            BancConduite.terminer()
        }

        function test_unNouveauVenuConduit() {
            BancConduite.preparer()
            verify(BancConduite.vehiculeEtOutilActifs())
            plateformeTest.frames(2, 1 / 60)
            tryVerify(function() { return commandes.visible }, 20000, "the manual controls show in manual mode")

            mouseClick(bouton)
            compare(ServicePeinture.peintureActive, true)

            var slider = findChild(commandes, "sliderVitesse")
            verify(slider)
            var y = slider.height / 2
            var depart = slider.leftPadding + slider.visualPosition * slider.availableWidth
            var cible = slider.leftPadding + (8.5 - slider.from) / (slider.to - slider.from) * slider.availableWidth
            mousePress(slider, depart, y)
            mouseMove(slider, (depart + cible) / 2, y)
            mouseMove(slider, cible, y)
            mouseRelease(slider, cible, y)
            compare(Math.trunc(BancConduite.controle.vitesseCible), 8)

            waitForRendering(scene)
            var origineAvant = scene.mapFrom3DScene(Qt.vector3d(0, 0, 0))
            plateformeTest.frames(20 * 60, 1 / 60)
            fuzzyCompare(BancConduite.controle.vitesse, 8, 0.5)
            verify(BancConduite.distance() > 30, "driven " + BancConduite.distance() + " m")
            verify(ServicePeinture.nombreMaillages >= 1)
            verify(ServicePeinture.hectare > 0)
            compare(findChild(commandes, "texteVitesse").text.indexOf("Vitesse : 8") === 0
                    || findChild(commandes, "texteVitesse").text.indexOf("Vitesse : 7") === 0, true)

            // The ground where the tractor started has moved on screen: the tractor drove off.
            // The camera reaches the view at a later frame under load: wait for the move to show.
            var origineApres
            tryVerify(function() {
                origineApres = scene.mapFrom3DScene(Qt.vector3d(0, 0, 0))
                return Math.abs(origineApres.y - origineAvant.y) > 50 || isNaN(origineApres.y)
            }, 10000, "start point moved on screen")
            verify(Math.abs(origineApres.y - origineAvant.y) > 50 || isNaN(origineApres.y),
                   "start point on screen " + origineAvant + " then " + origineApres)

            // From above, the ground 10 m behind the tractor is painted.
            scene.vueDessus = true
            plateformeTest.frames(1, 1 / 60)
            var p = BancConduite.pose
            var c = p.cap * Math.PI / 180
            var derriere, pixel
            // The view from above reaches the screen some frames later under load: grab until it shows.
            tryVerify(function() {
                derriere = scene.mapFrom3DScene(Qt.vector3d(p.xEst - 10 * Math.sin(c), 0, -(p.zNord - 10 * Math.cos(c))))
                pixel = grabImage(scene).pixel(Math.round(derriere.x), Math.round(derriere.y))
                return pixel.r > 0.8 && pixel.g < 0.3 && pixel.b > 0.8
            }, 10000, "paint drawn behind the tractor")
            verify(pixel.r > 0.8 && pixel.g < 0.3 && pixel.b > 0.8, "painted behind the tractor: " + pixel)
        }
    }
}
