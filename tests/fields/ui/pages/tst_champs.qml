import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Champs
import TarnisTest.PagesChamps
import "../../../commun/qml"

// The fields page as the start menu opens it (Load, New), pressed as the driver would.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800

    ObjetScene {}
    CanvasChamps { id: champs }
    CanvasMessageAlerte { id: alerte }
    CanvasMessageAlerteQuestion { id: question }
    CanvasMessageAlerteQuestionLimite {}

    CasClavier {
        name: "PageChamps"
        when: windowShown

        function init() { BancPagesChamps.preparer() }
        function cleanup() { BancPagesChamps.terminer() }

        function bouton(parent, nom) {
            var b = findChild(parent, nom)
            verify(b, nom)
            return b
        }
        // A drawn page: the sampled grid shows several colours, not one flat fill.
        function dessine(image) {
            var vus = {}
            var n = 0
            for (var x = 20; x < image.width; x += 60)
                for (var y = 20; y < image.height; y += 40) {
                    var c = "" + image.pixel(x, y)
                    if (!vus[c]) { vus[c] = true; ++n }
                }
            return n >= 3
        }

        function creer(nom) {
            champs.page.NouveauChamp()
            tryVerify(function() { return champs.page.dialogueVisible })
            compare(champs.page.inputNom, "07-04-26_9:5")
            var saisie = bouton(champs, "inputNom")
            saisie.text = ""
            taper(saisie, nom, "inputNom")
            compare(champs.page.inputNom, nom)
            var dialogue = findChild(champs, "CanvasAjChamp")
            mouseClick(bouton(dialogue, "btnValider"))
        }

        function test_creerListerSupprimer() {
            creer("Champ 2")
            verify(!champs.visible)
            compare(BancPagesChamps.champActif(), "Champ 2")
            creer("Champ 10")
            compare(champs.page.textNomChamp, "Champ: Champ 10")

            champs.page.Initialisation()
            verify(champs.visible)
            var liste = bouton(champs, "transformScrollViewContent")
            tryCompare(liste, "count", 2)
            compare(champs.page.lignes[0].nom, "Champ 2")
            compare(champs.page.lignes[1].nom, "Champ 10")
            compare(champs.page.lignes[1].actif, true)
            waitForRendering(champs)
            var image = grabImage(champs)
            verify(dessine(image), "the page draws")

            // Validate with nothing selected after a rebuild shows the alert.
            var ligne = bouton(champs, "ScrollViewChamps_Champ 2")
            mouseClick(ligne)
            compare(champs.page.textNom, "Champ 2")
            compare(champs.page.textSurface, "Surface : 0 Hectares")
            // Both lines of the highlighted row read on its light grey.
            tryVerify(function() { return champs.page.lignes[0].surbrillance })
            waitForRendering(champs)
            var surlignee = bouton(champs, "ScrollViewChamps_Champ 2")
            for (var t of ["TextNom", "TextSurface"]) {
                var rapport = BancPagesChamps.contraste(bouton(surlignee, t))
                verify(rapport >= 4.5, t + " : " + rapport.toFixed(2) + ":1")
            }

            mouseClick(bouton(champs, "btnSupprimerChamp"))
            tryVerify(function() { return question.visible })
            mouseClick(bouton(question, "ButtonOui"))
            tryVerify(function() { plateformeTest.frames(1, 0.01); return champs.page.lignes.length === 1 })
            verify(!BancPagesChamps.existe("Champs/Champ 2"))

            // The active field cannot go.
            mouseClick(bouton(champs, "ScrollViewChamps_Champ 10"))
            mouseClick(bouton(champs, "btnSupprimerChamp"))
            plateformeTest.frames(2, 0.01)
            tryVerify(function() { return alerte.visible })
            compare(bouton(alerte, "TextAlerte").text, "Le champ actif ne peut pas être supprimé.")
            mouseClick(bouton(alerte, "BtnOK"))
            verify(BancPagesChamps.existe("Champs/Champ 10"))

            mouseClick(bouton(champs, "btnRetour"))
            verify(!champs.visible)
        }
    }
}
