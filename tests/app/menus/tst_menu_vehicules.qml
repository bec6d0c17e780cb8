import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Vehicules
import Tarnis.Coque
import TarnisTest.Vehicules
import TarnisTest.Menus

// The vehicles and implements page reached as a driver does: the right side menu's "Véhicule"
// and "Outil" buttons, in the shell's slot, with the side menu's buttons relabelled.
Item {
    id: fenetre
    width: 1280
    height: 800

    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}

        MenusLateraux {
            id: menus
            canvas: [autre, canvasVehiculesEtOutils, canvasVehiculesEtOutils, autre, autre]
            canvasLatGauche: [autre, autre, autre, autre]
        }
        Item { id: autre; objectName: "Autre"; anchors.fill: parent; visible: false }
        Item {
            id: canvasVehiculesEtOutils
            objectName: "CanvasVehiculesEtOutils"
            anchors.fill: parent
            visible: false
            CanvasVehiculesEtOutils { id: page; anchors.fill: parent }
            CanvasAjout { id: assistantVehicule; objectName: "CanvasAjoutVehicule"; assistant: "vehicule" }
            CanvasAjout { id: assistantOutil; objectName: "CanvasAjoutOutils"; assistant: "outil" }
        }
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
    }

    TestCase {
        name: "MenuVehicules"
        when: windowShown

        function initTestCase() {
            plateformeTest.frames(3, 0.02)
        }
        function init() {
            BancPageVehicules.preparer()
            BancMenus.brancher()
        }
        function cleanup() { BancPageVehicules.terminer() }

        function ligne(nom) {
            var o = null
            tryVerify(function() { o = findChild(page, nom); return o !== null && o.visible && o.width > 0 }, 20000, nom)
            return o
        }

        function test_parLeMenuDroit() {
            var btnVehicule = findChild(menus, "btnVehicule")
            verify(btnVehicule)
            mouseClick(btnVehicule)
            tryCompare(canvasVehiculesEtOutils, "visible", true)
            tryCompare(page, "visible", true)
            tryCompare(findChild(page, "btnOngletVehicules"), "visible", true)
            mouseClick(ligne("ScrollViewSelectVehicule1"))
            tryCompare(findChild(page, "textMarque"), "text", "Marque : Beta")
            mouseClick(findChild(page, "btnValider"))
            compare(BancPageVehicules.vehiculeActif(), "Beta")
            tryCompare(canvasVehiculesEtOutils, "visible", false)
            // The side menu's vehicle button now carries the make.
            tryCompare(btnVehicule, "texte", "Beta")

            var btnOutil = findChild(menus, "btnOutil")
            mouseClick(btnOutil)
            tryCompare(canvasVehiculesEtOutils, "visible", true)
            tryCompare(findChild(page, "btnOngletOutils"), "visible", true)
            mouseClick(ligne("ScrollViewOutils0"))
            tryCompare(findChild(page, "textNom"), "text", "Semoir")
            mouseClick(findChild(page, "btnValider"))
            tryCompare(canvasVehiculesEtOutils, "visible", false)
            compare(BancPageVehicules.outilActif(), "Semoir")
            tryCompare(btnOutil, "texte", "4.5 mètres")

            // Reopened on the active vehicle; "Retour" hides the slot.
            mouseClick(btnVehicule)
            tryCompare(findChild(page, "textMarque"), "text", "Marque : Beta")
            mouseClick(findChild(page, "btnRetour"))
            tryCompare(canvasVehiculesEtOutils, "visible", false)
            compare(page.page.visible, false)

            // Hidden by the shell rather than by "Retour": the tabs stop too.
            mouseClick(btnVehicule)
            tryCompare(page, "visible", true)
            canvasVehiculesEtOutils.visible = false
            compare(page.page.visible, false)
        }

        // The list pages' "Ajouter" opens the wizards over them; Previous on page 0 closes.
        function test_assistantsParLesListes() {
            mouseClick(findChild(menus, "btnVehicule"))
            tryCompare(page, "visible", true)
            mouseClick(findChild(page, "btnAjouter"))
            tryCompare(assistantVehicule, "visible", true)
            compare(findChild(assistantVehicule, "textTitre").text, "Type véhicule")
            mouseClick(findChild(assistantVehicule, "btnPrecedent"))
            tryCompare(assistantVehicule, "visible", false)
            compare(BancPageVehicules.nombreVehicules(), 3)

            // Left as "Retour" does ("Retour" sits where "Précédent" was: pressed there at once it
            // would be a double click).
            page.page.desactiveCanvas()
            tryCompare(canvasVehiculesEtOutils, "visible", false)
            mouseClick(findChild(menus, "btnOutil"))
            tryCompare(findChild(page, "CanvasOutils"), "visible", true)
            mouseClick(findChild(page, "btnAjouter"))
            tryCompare(assistantOutil, "visible", true)
            compare(findChild(assistantOutil, "textTitre").text, "Type de travail")
            // Another menu entry hides the slot: the wizard closes unsaved.
            canvasVehiculesEtOutils.visible = false
            tryCompare(assistantOutil.page, "ouvert", false)
        }
    }
}
