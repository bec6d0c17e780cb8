import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Fondations
import Tarnis.Guidage
import TarnisTest.Tourniere

// The headlands page in a real window: a count typed, the mode switched both ways, the
// headlands deleted, and the passes drawn over the boundary picture and in the 3D view.
Item {
    id: racine
    width: 1280
    height: 800

    View3D {
        id: vue
        anchors.fill: parent
        environment: SceneEnvironment {
            clearColor: "black"
            backgroundMode: SceneEnvironment.Color
        }
        OrthographicCamera {
            // Looks down on the middle of the square.
            position: Qt.vector3d(70, 60, -80)
            eulerRotation.x: -90
            horizontalMagnification: 6
            verticalMagnification: 6
            clipFar: 200
        }
        CalqueLignes { id: calque }
        CalqueTourniere { id: maillage }
    }

    PageTourniere {
        id: page
        afficheur: calque.afficheur
    }

    TestCase {
        name: "PageTourniere"
        when: windowShown

        function init() { BancTourniere.preparer() }
        function cleanup() {
            page.page.SupprimerTourniere(true, true)
            // Lines removed just before the window closes would crash its render thread.
            waitForRendering(racine)
            BancTourniere.terminer()
        }

        function enfant(nom) {
            var e = findChild(page, nom)
            verify(e, nom)
            return e
        }
        function attendrePasses() {
            tryVerify(function() { plateformeTest.frames(1, 0.05); return !page.page.enCours }, 20000)
        }
        // Like a driver: focus the field, clear it, each key sent again until it arrives (a
        // loaded machine can drop one), then Return until the passes of that count start.
        function versLeFocus(c) {
            var fenetre = racine.Window.window
            if (!fenetre.active) {
                fenetre.requestActivate()
                return false
            }
            if (!c.activeFocus)
                mouseClick(c)
            if (!c.activeFocus)
                c.forceActiveFocus()
            return c.activeFocus
        }
        function taperDans(c, texte, demarre) {
            tryVerify(function() { return versLeFocus(c) }, 10000, "focus")
            tryVerify(function() {
                if (c.text !== "" && versLeFocus(c)) {
                    c.selectAll()
                    keyClick(Qt.Key_Backspace)
                }
                return c.text === ""
            }, 10000, "effacer")
            for (var i = 0; i < texte.length; ++i) {
                var attendu = c.text + texte[i]
                var touche = texte[i]
                tryVerify(function() {
                    if (c.text !== attendu && versLeFocus(c))
                        keyClick(touche)
                    return c.text === attendu
                }, 10000, "touche " + touche)
            }
            tryVerify(function() {
                if (!demarre() && versLeFocus(c))
                    keyClick(Qt.Key_Return)
                return demarre()
            }, 10000, "Entrée")
        }
        function taper(texte) {
            // Focus lost meanwhile ends the edit too (with what the field held then): only a run
            // of this count will do.
            taperDans(enfant("inputNbTourniere"), texte, function() {
                return page.page.enCours && page.page.nbTourniereInput === Number(texte)
            })
        }
        function basculer() {
            var avant = page.page.limiteTourniere
            mouseClick(enfant("toggleSwitchLimiteTourniere"))
            tryVerify(function() { plateformeTest.frames(1, 0.05); return page.page.limiteTourniere !== avant }, 20000)
        }
        // Sampled pixels of the picture: the white passes (greyed where the picture is shown
        // smaller than drawn) over the green field.
        function couleurs(image) {
            var blanc = 0, vert = 0
            for (var x = 0; x < image.width; x += 1)
                for (var y = 0; y < image.height; y += 4) {
                    var c = image.pixel(x, y)
                    if (c.r > 0.4 && c.b > 0.4)
                        ++blanc
                    else if (c.g > 0.4 && c.r < 0.3)
                        ++vert
                }
            return { blanc: blanc, vert: vert }
        }

        function test_passesLimiteEtSuppression() {
            page.page.Init()
            compare(enfant("textSurfaceTotale").text, "Surface totale du champ: 1")
            var image = enfant("image")
            tryVerify(function() { return image.status === Image.Ready })
            var avant = couleurs(grabImage(image))
            compare(avant.blanc, 0)
            verify(avant.vert > 100)

            taper("3")
            attendrePasses()
            compare(page.page.nbTourniere, 3)
            compare(enfant("textNbTourniere").text, "3")
            compare(enfant("textTourniere").text, "Nombre de tournière")
            compare(BancTourniere.passes(), 3)
            verify(BancTourniere.ligneValide())
            verify(calque.afficheur.ligne(0))
            verify(calque.afficheur.ligne(2))
            verify(maillage.geometrieTourniere.nombreTriangles > 0)
            compare(enfant("textSurfaceTourniere").text, "Surface Tournière: 0.59 Ha")
            tryVerify(function() { return couleurs(grabImage(image)).blanc > 50 })
            var capture = grabImage(racine)
            capture.save(BancTourniere.dossierCaptures() + "/tourniere_passes.png")

            // Too many: the passes that fit and the text that says so.
            taper("12")
            // While the passes come, the field keeps what was typed; then it shows what fitted.
            plateformeTest.frames(2, 0.05)
            compare(enfant("inputNbTourniere").text, "12")
            attendrePasses()
            compare(BancTourniere.passes(), 8)
            compare(enfant("inputNbTourniere").text, "8")
            compare(enfant("textTourniere").text, "Nombre de tournière maximal atteint")

            taper("2")
            attendrePasses()
            compare(BancTourniere.passes(), 2)
            basculer()
            verify(page.page.limiteTourniere)
            compare(BancTourniere.passes(), 0)
            verify(!BancTourniere.ligneValide())
            compare(page.page.nbTourniere, 2)
            compare(enfant("textSurfaceInterrieur").text, "Surface Intérieure: 0.58 Ha")
            compare(enfant("textSurfaceTourniere").text, "Surface Tournière: 0.42 Ha")

            basculer()
            attendrePasses()
            compare(BancTourniere.passes(), 2)
            verify(BancTourniere.ligneValide())

            mouseClick(enfant("btnSupprimerTourniere"))
            compare(page.page.nbTourniere, 0)
            compare(BancTourniere.passes(), 0)
            verify(!BancTourniere.ligneValide())
            compare(enfant("textSurfaceTourniere").text, "Surface tournière: -- Ha")
            tryVerify(function() { return couleurs(grabImage(image)).blanc === 0 })

            var fermee = false
            page.page.valider.connect(function() { fermee = true })
            mouseClick(enfant("btnValider"))
            verify(fermee)
        }
    }
}
