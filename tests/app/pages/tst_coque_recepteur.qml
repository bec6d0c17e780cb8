import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Coque
import Tarnis.Positionnement

// The receiver page in its slot, reached through the right menu's first entry as the driver
// does, with the window's real question panel.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800

    ObjetScene {}

    MenusLateraux {
        id: menusLateraux
        canvas: [canvasSatellite]
        canvasLatGauche: []
    }
    Item {
        id: canvasSatellite
        objectName: "CanvasSatellite"
        anchors.fill: parent
        visible: false
        CanvasSatellite { id: recepteur; anchors.fill: parent }
    }
    CanvasMessageAlerte {}
    CanvasMessageAlerteQuestion { id: question }

    TestCase {
        name: "RecepteurDansLaCoque"
        when: windowShown

        function bouton(parent, nom) {
            var b = findChild(parent, nom)
            verify(b, nom)
            return b
        }
        function attendre(condition) {
            tryVerify(function() { plateformeTest.frames(1, 0.02); return condition() })
        }

        function test_menuOngletsQuestionRetour() {
            plateformeTest.frames(3, 0.02) // the side menus bind their buttons
            mouseClick(bouton(menusLateraux, "btnRecepteur"))
            attendre(function() { return canvasSatellite.visible && recepteur.page.canvasActif })

            mouseClick(bouton(recepteur, "btnAntTel"))
            attendre(function() { return recepteur.page.nomEnfant === "CanvasAntTel" })
            verify(bouton(recepteur, "CanvasAntTel").visible)

            // Manual mode asks first, on the window's question panel.
            mouseClick(bouton(recepteur, "btnManuel"))
            attendre(function() { return question.visible })
            compare(bouton(question, "TextAlerte").text, "Voulez-vous vraiment passer en mode manuel ?")
            mouseClick(bouton(question, "ButtonNon"))
            plateformeTest.frames(3, 0.02)
            compare(recepteur.page.nomEnfant, "CanvasAntTel")
            mouseClick(bouton(recepteur, "btnManuel"))
            attendre(function() { return question.visible })
            mouseClick(bouton(question, "ButtonOui"))
            attendre(function() { return recepteur.page.nomEnfant === "CanvasManuel" })

            // Back: the slot goes, and the menu brings the page back on its last tab.
            mouseClick(bouton(recepteur, "btnRetour"))
            attendre(function() { return !canvasSatellite.visible && !recepteur.page.canvasActif })
            mouseClick(bouton(menusLateraux, "btnRecepteur"))
            attendre(function() { return canvasSatellite.visible && recepteur.page.nomEnfant === "CanvasManuel" })
        }
    }
}
