import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Champs
import TarnisTest.Champs

// The coverage drawn in the 3D view under a north-up top camera: painted ground shows in the
// paint colour where the implement went, the button switches painting, and the section quads
// and the live quad follow the implement.
Item {
    width: 400
    height: 400

    View3D {
        id: vue
        anchors.fill: parent
        environment: SceneEnvironment {
            clearColor: "black"
            backgroundMode: SceneEnvironment.Color
        }
        OrthographicCamera {
            // Looks down on (0, 20 m north); 0.1 m per pixel.
            position: Qt.vector3d(0, 50, -20)
            eulerRotation.x: -90
            horizontalMagnification: 10
            verticalMagnification: 10
            clipFar: 200
        }
        CouvertureChamp {
            id: couverture
            couleurPeinture: "#00ff00"
        }
    }

    BoutonPeinture {
        id: bouton
        x: 0
        y: 0
    }

    TestCase {
        name: "Couverture"
        when: windowShown

        function cleanup() {
            BancCouverture.terminer()
        }

        function test_peintureDessineeEtBouton() {
            BancCouverture.preparer()
            compare(ServicePeinture.peintureActive, false)
            mouseClick(bouton)
            compare(ServicePeinture.peintureActive, true)
            compare(bouton.text, "Peinture ON")
            BancCouverture.rouler(200) // 40 m north
            compare(BancCouverture.sectionsAllumees(), 3)
            verify(ServicePeinture.nombreMaillages >= 1)
            verify(ServicePeinture.hectare > 0)
            compare(couverture.quadsSections.nombreQuads, 3)
            verify(couverture.quadsVivants.nombreQuads >= 1)
            plateformeTest.frames(1, 0.1)
            // The painted ground reaches the screen some frames later under load: grab until it shows.
            var image = null
            tryVerify(function() { image = grabImage(vue); var c = image.pixel(200, 200); return c.g > 0.8 && c.r < 0.2 }, 10000, "paint drawn")
            // (0, 20 m north) is the centre of the view: painted. 5 m east of the centre line
            // is outside the 6 m implement: not painted.
            var centre = image.pixel(200, 200)
            verify(centre.g > 0.8 && centre.r < 0.2, "painted ground at the centre: " + centre)
            var cote = image.pixel(250, 200)
            verify(cote.g < 0.2, "no paint 5 m east: " + cote)

            mouseClick(bouton)
            compare(ServicePeinture.peintureActive, false)
            compare(bouton.text, "Peinture OFF")
            compare(BancCouverture.sectionsAllumees(), 0)
            plateformeTest.frames(1, 0.1)
            compare(couverture.quadsVivants.nombreQuads, 0)
        }
    }
}
