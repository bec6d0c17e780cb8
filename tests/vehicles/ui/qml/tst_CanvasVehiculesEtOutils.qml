import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Vehicules
import TarnisTest.Vehicules

// The vehicles and implements menu in a real window, as the side menu opens it, with the main
// canvas's alert and question panels.
Item {
    id: fenetre
    width: 1280
    height: 800

    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        CanvasVehiculesEtOutils { id: page }
        CanvasMessageAlerte { id: alerte }
        CanvasMessageAlerteQuestion { id: question }
    }

    TestCase {
        name: "PageVehiculesEtOutils"
        when: windowShown

        function init() {
            BancPageVehicules.preparer()
        }
        function cleanup() {
            page.page.desactiveCanvas()
            alerte.visible = false
            question.visible = false
            BancPageVehicules.terminer()
        }

        function enfant(nom) {
            var o = findChild(page, nom)
            verify(o, nom)
            return o
        }
        function ligne(prefixe, i) {
            var o = null
            tryVerify(function() { o = findChild(page, prefixe + i); return o !== null && o.visible && o.width > 0 },
                      5000, prefixe + i)
            return o
        }
        // Rows are made again when the list changes: look the row up at each try.
        function texteLigne(prefixe, i, nom) {
            var l = findChild(page, prefixe + i)
            var t = l ? findChild(l, nom) : null
            return t ? t.text : undefined
        }
        function attendreTexteLigne(prefixe, i, nom, attendu) {
            tryVerify(function() { return texteLigne(prefixe, i, nom) === attendu }, 20000,
                      prefixe + i + "." + nom + " = " + attendu + " (" + texteLigne(prefixe, i, nom) + ")")
        }
        function aucunActif(prefixe, n) {
            waitForRendering(page)
            for (var i = 0; i < n; ++i)
                compare(texteLigne(prefixe, i, "TextEtat"), "", prefixe + i + " marked active")
        }
        // A screenshot for review; the picture itself must show the page, not one flat colour.
        function capture(nom) {
            waitForRendering(page)
            var image = grabImage(fenetre)
            compare(image.width, 1280)
            // Background at the corner, the "Ajouter" button at the bottom left.
            verify(!Qt.colorEqual(image.pixel(5, 5), image.pixel(100, 752)),
                   "the page is drawn: " + image.pixel(5, 5) + " " + image.pixel(100, 752))
            image.save(BancPageVehicules.dossierCaptures() + "/" + nom + ".png")
        }

        function test_vehicules() {
            page.page.activeCanvasVehicules()
            tryCompare(page, "visible", true)
            compare(enfant("btnOngletVehicules").visible, true)
            compare(enfant("btnOngletOutils").visible, false)

            // Validating with nothing tapped says so and makes nothing active.
            mouseClick(enfant("btnValider"))
            tryCompare(alerte, "visible", true)
            compare(findChild(alerte, "TextAlerte").text, "Aucun véhicule sélectionné.")
            mouseClick(findChild(alerte, "BtnOK"))
            compare(BancPageVehicules.vehiculeActif(), "")

            mouseClick(ligne("ScrollViewSelectVehicule", 2))
            tryCompare(enfant("textMarque"), "text", "Marque : Gamma")
            compare(enfant("textModele").text, "Modèle : CM")
            // A tap only shows the record: with nothing active no row says "ACTIF".
            aucunActif("ScrollViewSelectVehicule", 3)
            compare(enfant("textProtocole").text, "Protocole de guidage : Aucun")
            mouseClick(enfant("btnRaccourciVehicule2"))
            mouseClick(enfant("btnRaccourciVehicule3"))
            compare(BancPageVehicules.pagesAssistant(), [9, 10])
            mouseClick(enfant("btnValider"))
            compare(BancPageVehicules.vehiculeActif(), "Gamma")
            tryCompare(page, "visible", false)

            // Reopened: the active vehicle is shown and marked; delete the first row.
            page.page.activeCanvasVehicules()
            tryCompare(enfant("textMarque"), "text", "Marque : Gamma")
            attendreTexteLigne("ScrollViewSelectVehicule", 2, "TextEtat", "ACTIF")
            tryCompare(enfant("btnCalibration"), "visible", true)
            capture("onglet_vehicules")
            mouseClick(ligne("ScrollViewSelectVehicule", 0))
            mouseClick(enfant("btnSupprimer"))
            tryCompare(question, "visible", true)
            compare(findChild(question, "TextAlerte").text, "Voulez vous vraiment supprimer le véhicule<br><< Alpha AM >> ?")
            mouseClick(findChild(question, "ButtonOui"))
            plateformeTest.frames(2, 0.02)
            compare(BancPageVehicules.nombreVehicules(), 2)
            attendreTexteLigne("ScrollViewSelectVehicule", 1, "TextEtat", "ACTIF")
            attendreTexteLigne("ScrollViewSelectVehicule", 1, "TextMarque", "Gamma")
            verify(findChild(page, "ScrollViewSelectVehicule2") === null)
            compare(BancPageVehicules.vehiculeActif(), "Gamma")

            // The external engage button and its two modes, exactly one of them on.
            var externe = enfant("toggleEngagementExterne")
            mouseClick(externe)
            tryCompare(externe, "checked", true)
            var seulement = enfant("toggleEngagerSeulement")
            var desengager = enfant("toggleEngagerDesengager")
            tryCompare(seulement, "visible", true)
            // The two switches have just appeared: press them once laid out under the first.
            tryVerify(function() { return desengager.y > externe.y && seulement.y > desengager.y }, 20000, "laid out")
            waitForRendering(page)
            compare(desengager.checked, true)
            mouseClick(desengager)
            tryCompare(desengager, "checked", true)
            compare(seulement.checked, false)
            mouseClick(seulement)
            tryCompare(seulement, "checked", true)
            tryCompare(desengager, "checked", false)

            mouseClick(enfant("btnRetour"))
            tryCompare(page, "visible", false)
        }

        function test_outils() {
            page.page.activeCanvasOutils()
            tryCompare(page, "visible", true)
            compare(enfant("btnOngletOutils").visible, true)
            mouseClick(ligne("ScrollViewOutils", 1))
            tryCompare(enfant("textNom"), "text", "Herse")
            aucunActif("ScrollViewOutils", 3)
            compare(enfant("textLargeur").text, "Largeur: 5.5 m")
            attendreTexteLigne("ScrollViewOutils", 1, "TextNbSection", "1")
            mouseClick(enfant("btnRaccourciOutil7"))
            mouseClick(enfant("btnRaccourciOutil10"))
            compare(BancPageVehicules.pagesAssistant(), [105, 111])

            // Paint with steering: stored, and the shown implement becomes active.
            mouseClick(enfant("togglePeintureAutoAvecAutoguidage"))
            tryCompare(enfant("togglePeintureAutoAvecAutoguidage"), "checked", true)
            verify(BancPageVehicules.peintureAvecAutoguidageStockee(1))
            compare(BancPageVehicules.outilActif(), "Herse")
            attendreTexteLigne("ScrollViewOutils", 1, "TextEtat", "ACTIF")
            capture("onglet_outils")

            mouseClick(ligne("ScrollViewOutils", 2))
            mouseClick(enfant("btnValider"))
            tryCompare(page, "visible", false)
            compare(BancPageVehicules.outilActif(), "Pulvé")
        }
    }
}
