import QtQuick
import QtQuick3D
import QtTest
import Tarnis.Fondations
import Tarnis.Guidage
import Tarnis.Coque
import TarnisTest.Lignes
import "../../commun/qml"

// The lines page reached as a driver does: the right menu's "Lignes", a new straight line
// from A to B, yes to saving, a name and a border; the row then shows "ACTIF", and another
// row validated becomes the line.
Item {
    id: fenetre
    width: 1280
    height: 800

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { clearColor: "#203020"; backgroundMode: SceneEnvironment.Color }
        PerspectiveCamera { position: Qt.vector3d(0, 200, 0); eulerRotation.x: -90 }
        CalqueLignes { id: calque }
    }
    Binding { target: ModeleLignes; property: "calque"; value: calque }


    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}

        PanneauxLignes { id: panneaux }
        MenusLateraux {
            id: menus
            canvas: [autre, autre, autre, canvasLignesABetChamps, autre]
            canvasLatGauche: [autre, autre, canvasSauvegardesSuppression, canvasSauvegardesSuppression]
        }
        Item { id: autre; objectName: "Autre"; anchors.fill: parent; visible: false }
        Item {
            id: canvasLignesABetChamps
            objectName: "CanvasLignesABetChamps"
            anchors.fill: parent
            visible: false
            Item {
                objectName: "Canvas"
                anchors.fill: parent
                PageLignes { id: page }
            }
            CanvasLignesABetChamps { id: barre }
        }
        Item {
            id: canvasSauvegardesSuppression
            objectName: "CanvasSauvegardesSuppression"
            anchors.fill: parent
            visible: false
            PageSauvegardesSuppression { id: dialogueSS }
        }
        CanvasMessageAlerte { id: alerte }
        CanvasMessageAlerteQuestion { id: question }
    }

    CasClavier {
        name: "MenuLignes"
        when: windowShown

        function init() {
            BancLignes.preparer()
            plateformeTest.frames(3, 0.02)
        }
        function cleanup() {
            ModeleLignes.annuler()
            ModeleLignes.fermerOnglets()
            ModeleLignes.ssAnnuler()
            BancLignes.terminer()
        }

        function visibleEtPlace(racine, nom) {
            var o = null
            tryVerify(function() {
                o = findChild(racine, nom)
                return o !== null && o.parent !== null && o.visible && o.width > 0
            }, 5000, nom)
            return o
        }
        function appuyer(racine, nom) {
            mouseClick(visibleEtPlace(racine, nom))
            plateformeTest.frames(1, 0.01)
        }
        function repondreOui() {
            tryVerify(function() { return question.visible }, 20000, "question")
            appuyer(question, "ButtonOui")
        }
        function capture(nom) {
            var image = null
            tryVerify(function() { image = grabImage(fenetre); return image !== null }, 20000)
            image.save(BancLignes.dossierCaptures() + "/" + nom + ".png")
            var vues = {}
            var n = 0
            for (var y = 0; y < image.height; y += 23)
                for (var x = 0; x < image.width; x += 23) {
                    var c = String(image.pixel(x, y))
                    if (!vues[c]) { vues[c] = true; ++n }
                }
            verify(n > 8, nom + " draws (" + n + " colours)")
        }

        function test_nouvelleLigneNommeeActivePuisAutreLigneValidee() {
            BancLignes.sauverDroite("Autre", 12)
            appuyer(menus, "btnLignes")
            tryCompare(canvasLignesABetChamps, "visible", true)
            tryCompare(page, "visible", true)
            tryCompare(findChild(page, "titrePage"), "text", "Lignes droites")
            appuyer(page, "Autre")
            tryVerify(function() { return ModeleLignes.rangs[0].surbrillance }, 20000, "pressed row highlighted")
            capture("page_lignes")

            // A new straight line: the container hides, the A/B panel shows.
            appuyer(page, "btnLigneDroite")
            tryCompare(canvasLignesABetChamps, "visible", false)
            appuyer(panneaux, "btnA")
            BancLignes.aller(0, 20)
            plateformeTest.frames(5, 0.02)
            appuyer(panneaux, "btnB")
            verify(BancLignes.ligneValide())
            compare(findChild(panneaux, "textNomLignePrincipal").text, "Ligne_Droite")
            repondreOui()

            // The naming dialog over the straight list.
            var nommage = findChild(page, "CanvasSauvegardeLignes")
            tryCompare(nommage, "visible", true)
            tryCompare(canvasLignesABetChamps, "visible", true)
            var champ = visibleEtPlace(nommage, "inputNomLigne")
            taper(champ, "rang", "inputNomLigne")
            compare(ModeleLignes.nomLigne, "rang")
            appuyer(nommage, "btnBordureDroite")
            capture("dialogue_nommage")
            appuyer(nommage, "btnValider")
            tryCompare(nommage, "visible", false)
            compare(BancLignes.droitesSauvees(), ["Autre", "rang"])
            plateformeTest.frames(15, 0.01)
            tryVerify(function() { return BancLignes.ligneActive() === "rang" }, 20000)

            // Reopened from the menu: the new line's row is marked active.
            if (!canvasLignesABetChamps.visible)
                appuyer(menus, "btnLignes")
            var rang = visibleEtPlace(page, "rang")
            tryCompare(findChild(rang, "TextEtat"), "text", "ACTIF")

            // Another row validated becomes the line (once the rebuilt list is laid out).
            tryVerify(function() { return findChild(page, "Autre").y !== findChild(page, "rang").y }, 20000, "laid out")
            appuyer(page, "Autre")
            tryVerify(function() { return ModeleLignes.rangs[0].surbrillance }, 20000, "pressed row highlighted")
            appuyer(page, "btnValiderLigne")
            plateformeTest.frames(15, 0.01)
            tryVerify(function() { return BancLignes.ligneActive() === "Autre" }, 20000)
            verify(BancLignes.ligneValide())
            tryCompare(canvasLignesABetChamps, "visible", false)
        }

        // A long list makes only the rows in view; the last one is reached by scrolling and
        // pressed like any other.
        function test_longueListeVueALaDemande() {
            for (var i = 0; i < 300; ++i)
                BancLignes.sauverDroite("L" + i, i * 4)
            appuyer(menus, "btnLignes")
            tryCompare(page, "visible", true)
            tryCompare(ModeleLignes.rangs, "length", 300)
            var liste = findChild(page, "transformScrollViewContent")
            tryCompare(liste, "count", 300)
            var faits = 0
            for (var k = 0; k < liste.contentItem.children.length; ++k)
                if (liste.contentItem.children[k].rang !== undefined)
                    ++faits
            verify(faits > 0 && faits < 40, faits + " rows made")
            liste.positionViewAtEnd()
            appuyer(page, "L299")
            tryVerify(function() { return ModeleLignes.rangs[299].surbrillance }, 5000, "last row highlighted")
        }

        function test_dialogueSauvegardeSuppressionParLeMenuGauche() {
            appuyer(menus, "btnSuppressions")
            tryCompare(canvasSauvegardesSuppression, "visible", true)
            tryCompare(findChild(dialogueSS, "textTitre"), "text", "Supprimer")
            compare(ModeleLignes.ssLignes, false)
            appuyer(dialogueSS, "btnAnnuler")
            tryCompare(canvasSauvegardesSuppression, "visible", false)
        }
    }
}
