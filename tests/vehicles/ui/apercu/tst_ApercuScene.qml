import QtQuick
import QtTest
import Tarnis.Scene
import Tarnis.Vehicules
import TarnisTest.Assistants

// The vehicle wizard's preview as the terminal places it: looking at the main scene from a
// camera under the scene's vehicle node, with the height line drawn on the model.
Item {
    id: fenetre
    width: 1280
    height: 800

    Scene3D { id: scene; anchors.fill: parent }
    CanvasAjout {
        id: assistant
        assistant: "vehicule"
        sceneImportee: scene.scene
        noeudVehicule: scene.tracteur
    }

    TestCase {
        name: "ApercuScene"
        when: windowShown

        function init() { BancAssistants.preparer() }
        function cleanup() { BancAssistants.terminer() }
        // Nothing 3D left to draw while the window goes: the render thread could otherwise
        // still be preparing a frame of materials the closing scene has already released.
        function cleanupTestCase() {
            assistant.visible = false
            scene.visible = false
            waitForRendering(fenetre)
        }

        function test_hauteurSurLaSceneprincipale() {
            BancAssistants.ouvrirVehicule(5)
            tryCompare(assistant, "visible", true)
            var zone = findChild(assistant, "rawImage")
            tryVerify(function() { var v = findChild(zone, "vueApercu"); return v !== null && v.width > 0 })
            compare(findChild(zone, "vueApercu").importScene, scene.scene)
            plateformeTest.frames(20, 0.1)
            waitForRendering(assistant)
            var image = grabImage(fenetre)
            var chemin = BancAssistants.dossierCaptures() + "/apercu_scene_hauteur.png"
            image.save(chemin)
            verify(BancAssistants.captureLisible(chemin))
            var p = zone.mapToItem(fenetre, 0, 0)
            verify(BancAssistants.pixelsRuban(chemin, p.x, p.y, zone.width, zone.height) > 20, "height line drawn")
            // Off on the protocol page: no view left.
            BancAssistants.ouvrirVehicule(9)
            tryVerify(function() { return findChild(zone, "vueApercu") === null })
        }

        // Each measurement page shows the vehicle lit, not black shapes, with its dimension line.
        function test_mesuresVisiblesSurLaScenePrincipale() {
            var zone = findChild(assistant, "rawImage")
            var cas = [
                { page: 5, ligne: true }, { page: 6, ligne: true }, { page: 7, ligne: true }, { page: 8, ligne: false }
            ]
            for (var i = 0; i < cas.length; ++i) {
                BancAssistants.ouvrirVehicule(cas[i].page)
                tryVerify(function() { var v = findChild(zone, "vueApercu"); return v !== null && v.width > 0 })
                plateformeTest.frames(20, 0.1) // the camera's move is over
                waitForRendering(assistant)
                var chemin = BancAssistants.dossierCaptures() + "/apercu_scene_page_" + cas[i].page + ".png"
                grabImage(fenetre).save(chemin)
                var p = zone.mapToItem(fenetre, 0, 0)
                var sombre = BancAssistants.partSombre(chemin, p.x, p.y, zone.width, zone.height)
                verify(sombre < 0.2, "page " + cas[i].page + " : " + Math.round(sombre * 100) + " % black")
                if (cas[i].ligne)
                    verify(BancAssistants.pixelsRuban(chemin, p.x, p.y, zone.width, zone.height) > 200,
                           "page " + cas[i].page + " : dimension line in view")
                BancAssistants.terminer()
                BancAssistants.preparer()
            }
        }
    }
}
