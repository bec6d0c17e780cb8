import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Fondations
import Tarnis.Champs
import TarnisTest.PagesChamps

// The boundaries-and-tasks container as left entry 1 and the tasks shortcut open it: a boundary
// recorded by driving a square, drawn and filled in the 3D view, then a task made and activated.
Item {
    id: racine
    objectName: "CanvasPrincipal"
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
            // Looks down on the middle of the 60 m square.
            position: Qt.vector3d(30, 50, -30)
            eulerRotation.x: -90
            horizontalMagnification: 8
            verticalMagnification: 8
            clipFar: 200
        }
        LimiteChamp { id: limite3d }
    }

    ObjetScene {}
    CanvasChamps { id: champs }
    CanvasLimitesEtTaches { id: conteneur }
    EnregistrementLimite { id: enregistrementLimite }
    CanvasMessageAlerte { id: alerte }
    CanvasMessageAlerteQuestion { id: question }
    CanvasMessageAlerteQuestionLimite { id: cote }

    TestCase {
        name: "PageLimitesEtTaches"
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

        // A number with decimals, written with a comma and no point.
        function enFrancais(texte, forme) {
            verify(forme.test(texte), texte)
            verify(texte.indexOf(".") < 0 && /[0-9],[0-9]/.test(texte), texte)
        }

        function test_limitePuisTache() {
            champs.page.NouveauChamp()
            champs.page.inputNom = "Carre"
            champs.page.Valider()
            compare(BancPagesChamps.champActif(), "Carre")

            conteneur.page.ActiveCanvasLimites()
            verify(bouton(conteneur, "CanvasLimites").visible)
            mouseClick(bouton(conteneur, "btnAjoutLimite"))
            tryVerify(function() { return cote.visible })
            mouseClick(bouton(cote, "LimiteDroite"))
            tryVerify(function() { plateformeTest.frames(1, 0.1); return conteneur.page.enregistrement })
            verify(bouton(enregistrementLimite, "GroupeEnregistrement").visible)
            verify(!bouton(conteneur, "CanvasOnglets").visible)

            BancPagesChamps.allerA(0, 60)
            BancPagesChamps.allerA(60, 60)
            plateformeTest.frames(1, 0.1)
            // One vertex a frame: the growing trace is drawn in pieces.
            verify(limite3d.trace.nombreMorceaux >= 2, "pieces: " + limite3d.trace.nombreMorceaux)
            verify(limite3d.trace.boucle)
            BancPagesChamps.allerA(60, 0)
            verify(conteneur.page.textSurface.indexOf("Hectare(s)") > 0)
            BancPagesChamps.allerA(0, 0)
            BancPagesChamps.allerA(0, 20)
            verify(!conteneur.page.enregistrement, "closed by itself")
            verify(BancPagesChamps.limiteActive())
            verify(BancPagesChamps.existe("Champs/Carre/Limites/Limite_du_Champ/Limite_du_Champ.png"))
            plateformeTest.frames(1, 0.1)
            verify(limite3d.remplissage.nombreTriangles > 0)
            verify(limite3d.trace.visible)
            verify(limite3d.trace.nombreSommets > 20)
            waitForRendering(vue)
            var vue3d = grabImage(vue)
            var centre = vue3d.pixel(640, 400)
            verify(centre.g > 0.2 && centre.g > centre.r, "the fill under the centre: " + centre)

            conteneur.page.ActiveCanvasLimites()
            var liste = bouton(conteneur, "CanvasLimites")
            tryCompare(conteneur.page.lignesLimites, "length", 1)
            compare(conteneur.page.lignesLimites[0].actif, true)
            compare(conteneur.page.lignesLimites[0].cote, "Droite")
            // Areas in the tablet's format: a French tablet writes a decimal comma.
            enFrancais(conteneur.page.lignesLimites[0].surface, / Hectare\(s\)$/)
            verify(conteneur.page.imageLimite !== "")
            waitForRendering(conteneur)
            var page = grabImage(conteneur)
            verify(dessine(page), "the boundaries tab draws")
            mouseClick(bouton(conteneur, "btnAjoutLimite"))
            tryVerify(function() { return alerte.visible })
            compare(bouton(alerte, "TextAlerte").text,
                    "Une limite existe déjà. Il ne peut y avoir qu’une limite par champ. Veuillez la supprimer pour en créer une nouvelle.")
            mouseClick(bouton(alerte, "BtnOK"))

            // Tasks: paint a strip, make a task, activate it.
            BancPagesChamps.peindre()
            BancPagesChamps.allerA(30, 5)
            BancPagesChamps.allerA(30, 40)
            mouseClick(bouton(conteneur, "btnTaches"))
            verify(bouton(conteneur, "CanvasGestionTaches").visible)
            mouseClick(bouton(conteneur, "btnNouveauTravail"))
            var dialogue = bouton(conteneur, "CanvasAjoutTache")
            tryVerify(function() { return dialogue.visible })
            // The dialog covers the container's header: one back button, in the usual place.
            compare(dialogue.mapToItem(racine, 0, 0).y, 0)
            compare(dialogue.height, racine.height)
            var retour = bouton(dialogue, "btnRetour").mapToItem(racine, 0, 0)
            var retourConteneur = findChild(bouton(conteneur, "CanvasOnglets"), "btnRetour").mapToItem(racine, 0, 0)
            compare(Qt.point(retour.x, retour.y), Qt.point(retourConteneur.x, retourConteneur.y))
            conteneur.page.inputFieldNom = "Semis"
            mouseClick(bouton(dialogue, "btnValider"))
            verify(!dialogue.visible)
            tryCompare(conteneur.page.lignesTaches, "length", 1)
            verify(BancPagesChamps.existe("Champs/Carre/Taches/Semis/Peintures/Semis_Mesh.bin"))
            verify(BancPagesChamps.existe("Champs/Carre/Taches/Semis/Peintures/img_Semis.png"))
            enFrancais(conteneur.page.textPourcentageTravail, /^[0-9,]+%$/)
            enFrancais(conteneur.page.textSurfaceTotalTache, /^[0-9,]+ Ha$/)
            enFrancais(conteneur.page.textSurfaceTravaille, /^[0-9,]+$/)
            waitForRendering(conteneur)
            var taches = grabImage(conteneur)
            verify(dessine(taches), "the tasks tab draws")
            var taches0 = bouton(conteneur, "btnValider")
            mouseClick(findChild(bouton(conteneur, "CanvasGestionTaches"), "btnValider"))
            verify(!conteneur.page.visible)
            verify(BancPagesChamps.existe("Champs/Carre/Taches/TacheParam_Tache.bin"))
            conteneur.page.ActiveCanvasTaches()
            compare(conteneur.page.lignesTaches[0].actif, true)
            conteneur.page.DesactiveCanvas()

            // The field's area, from its boundary, in the same format.
            champs.page.Initialisation()
            tryCompare(champs.page.lignes, "length", 1)
            enFrancais(champs.page.lignes[0].surface, /^[0-9,]+$/)
            enFrancais(champs.page.textSurface, /^Surface : [0-9,]+ Hectares$/)
            mouseClick(bouton(champs, "btnRetour"))
        }
    }
}
