import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Fondations
import Tarnis.Guidage
import Tarnis.Coque
import TarnisTest.CoqueTourniere

// The headlands page reached as a driver does: the right menu's "Lignes", then the container's
// "Tournières" tab (child 1 of "Canvas", as the window lays it out); passes typed, kept when
// the container closes, dropped when another field becomes active.
Item {
    id: racine
    width: 1280
    height: 800

    View3D {
        anchors.fill: parent
        CalqueLignes { id: calqueLignes }
        CalqueTourniere {}
    }
    Binding { target: ModeleLignes; property: "calque"; value: calqueLignes }

    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}

        PanneauxLignes { id: panneaux }
        MenusLateraux {
            id: menusLateraux
            canvas: [vide, vide, vide, canvasLignesABetChamps, vide]
            canvasLatGauche: [vide, vide, vide, vide]
        }
        Item { id: vide; objectName: "Vide"; visible: false }
        Item {
            id: canvasLignesABetChamps
            objectName: "CanvasLignesABetChamps"
            anchors.fill: parent
            visible: false
            Item {
                objectName: "Canvas"
                anchors.fill: parent
                PageLignes { id: pageLignes }
                PageTourniere {
                    id: pageTourniere
                    afficheur: calqueLignes.afficheur
                    visible: ModeleLignes.ongletActif === "CanvasTourniere"
                }
            }
            CanvasLignesABetChamps { id: barre }
        }
        CanvasMessageAlerte { id: alerte }
        CanvasMessageAlerteQuestion { id: question }
    }

    TestCase {
        name: "TourniereDansLaCoque"
        when: windowShown

        function init() {
            BancCoqueTourniere.preparer()
            plateformeTest.frames(3, 0.02) // the side menus bind their buttons
        }
        function cleanup() {
            ModeleLignes.fermerOnglets()
            pageTourniere.page.SupprimerTourniere(true, true)
            // Lines removed just before the window closes would crash its render thread.
            waitForRendering(racine)
            BancCoqueTourniere.terminer()
        }
        function enfant(parent, nom) {
            var e = findChild(parent, nom)
            verify(e, nom)
            return e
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
        function attendre(condition) {
            tryVerify(function() { plateformeTest.frames(1, 0.05); return condition() }, 20000)
        }

        function appuyer(parent, nom) {
            var b = null
            tryVerify(function() {
                b = findChild(parent, nom)
                return b !== null && b.visible && b.width > 0
            }, 5000, nom)
            mouseClick(b)
            plateformeTest.frames(1, 0.01)
        }

        function test_entreeLignesPuisChangementDeChamp() {
            // Without a boundary the headlands tab has nothing to work on: it is not offered.
            appuyer(menusLateraux, "btnLignes")
            tryCompare(canvasLignesABetChamps, "visible", true)
            tryCompare(pageLignes, "visible", true)
            verify(!enfant(barre, "btnTourniere").visible)
            compare(enfant(pageTourniere, "textSurfaceTotale").text, "")
            appuyer(barre, "btnRetour")
            tryCompare(canvasLignesABetChamps, "visible", false)

            // With one, the lines entry readies the page: its tab shows the field.
            BancCoqueTourniere.activerLimite()
            appuyer(menusLateraux, "btnLignes")
            tryCompare(canvasLignesABetChamps, "visible", true)
            compare(enfant(pageTourniere, "textSurfaceTotale").text, "Surface totale du champ: 1")
            appuyer(barre, "btnTourniere")
            tryCompare(pageTourniere, "visible", true)
            taperDans(enfant(pageTourniere, "inputNbTourniere"), "4", function() {
                return pageTourniere.page.enCours && pageTourniere.page.nbTourniereInput === 4
            })
            attendre(function() { return !pageTourniere.page.enCours })
            compare(BancCoqueTourniere.passes(), 4)
            verify(BancCoqueTourniere.ligneValide())
            var capture = grabImage(racine)
            capture.save(BancCoqueTourniere.dossierCaptures() + "/coque_tourniere.png")

            // Validate closes the container; the passes keep driving guidance.
            appuyer(pageTourniere, "btnValider")
            tryCompare(canvasLignesABetChamps, "visible", false)
            compare(BancCoqueTourniere.passes(), 4)

            BancCoqueTourniere.changerDeChamp()
            compare(BancCoqueTourniere.passes(), 0)
            verify(!BancCoqueTourniere.ligneValide())
            compare(pageTourniere.page.nbTourniere, 0)
        }

        // A straight line just made and not saved is offered for saving before the passes
        // replace it; the passes come once the driver has answered.
        function test_ligneNonSauveeProposeeAvantLesPasses() {
            BancCoqueTourniere.activerLimite()
            appuyer(menusLateraux, "btnLignes")
            tryCompare(canvasLignesABetChamps, "visible", true)
            appuyer(pageLignes, "btnLigneDroite")
            tryCompare(canvasLignesABetChamps, "visible", false)
            appuyer(panneaux, "btnA")
            BancCoqueTourniere.aller(40, 70)
            plateformeTest.frames(5, 0.02)
            appuyer(panneaux, "btnB")
            tryVerify(function() { return question.visible }, 20000, "question after B")
            appuyer(question, "ButtonNon")
            verify(BancCoqueTourniere.ligneValide())
            verify(BancCoqueTourniere.droiteActive())

            appuyer(menusLateraux, "btnLignes")
            tryCompare(canvasLignesABetChamps, "visible", true)
            appuyer(barre, "btnTourniere")
            tryCompare(pageTourniere, "visible", true)
            taperDans(enfant(pageTourniere, "inputNbTourniere"), "2", function() {
                return pageTourniere.page.enCours && pageTourniere.page.nbTourniereInput === 2
            })
            tryVerify(function() { plateformeTest.frames(1, 0.02); return question.visible }, 20000, "save offered")
            plateformeTest.frames(10, 0.05)
            compare(BancCoqueTourniere.passes(), 0, "the passes wait for the answer")
            verify(BancCoqueTourniere.droiteActive())
            appuyer(question, "ButtonNon")
            attendre(function() { return !pageTourniere.page.enCours })
            compare(BancCoqueTourniere.passes(), 2)
            verify(BancCoqueTourniere.ligneValide())
            verify(!BancCoqueTourniere.droiteActive())
        }
    }
}
