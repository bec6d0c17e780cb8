import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Champs
import Tarnis.Coque
import TarnisTest.CoqueChamps

// The window's shell with the field pages in their slots, as the terminal lays them out: the
// start menu's New and Load, the left menu's tasks entry and the boundary recording reached
// with the pointer.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800

    ObjetScene {}

    MenusLateraux {
        id: menusLateraux
        canvas: []
        canvasLatGauche: [menuDemarrage, canvasLimitesEtTaches, canvasLimitesEtTaches, canvasLimitesEtTaches]
    }
    Item {
        id: canvasLimitesEtTaches
        objectName: "CanvasLimitesEtTaches"
        anchors.fill: parent
        visible: false
        CanvasLimitesEtTaches { id: conteneur; emplacement: canvasLimitesEtTaches }
    }
    EcranDemarrage {
        id: menuDemarrage
        transformCanvasMenus: canvasMenus
    }
    Item {
        id: canvasMenus
        objectName: "CanvasMenus"
        anchors.fill: parent
        Item {
            id: canvasGestionChamps
            objectName: "CanvasGestionChamps"
            anchors.fill: parent
            visible: false
            CanvasChamps { id: champs; emplacement: canvasGestionChamps }
        }
    }
    EnregistrementLimite { id: enregistrement }
    CanvasMessageAlerte { id: alerte }
    CanvasMessageAlerteQuestion { id: question }
    CanvasMessageAlerteQuestionLimite { id: cote }

    TestCase {
        name: "ChampsDansLaCoque"
        when: windowShown

        function init() {
            BancCoqueChamps.preparer()
            plateformeTest.frames(3, 0.02) // the start menu and side menus bind their buttons
        }
        function cleanup() { BancCoqueChamps.terminer() }

        function bouton(parent, nom) {
            var b = findChild(parent, nom)
            verify(b, nom)
            return b
        }
        function attendre(condition) {
            tryVerify(function() { plateformeTest.frames(1, 0.02); return condition() })
        }

        function test_nouveauChargerTachesLimite() {
            // Start menu, New: the safety message first, then the field dialog in its slot.
            mouseClick(bouton(menuDemarrage, "btnNouveauChamp"))
            attendre(function() { return bouton(menuDemarrage, "MessageSecurite").visible })
            mouseClick(bouton(bouton(menuDemarrage, "MessageSecurite"), "btnValider"))
            attendre(function() { return canvasGestionChamps.visible && champs.page.dialogueVisible })
            verify(!menuDemarrage.visible)
            compare(champs.page.inputNom, "07-04-26_9:5")
            champs.page.inputNom = "Parcelle"
            var dialogue = bouton(champs, "CanvasAjChamp")
            mouseClick(bouton(dialogue, "btnValider"))
            compare(BancCoqueChamps.champActif(), "Parcelle")
            verify(!canvasGestionChamps.visible, "the field pages' slot closes with them")

            // Left menu, tasks entry: the container on its tasks tab.
            mouseClick(bouton(menusLateraux, "btnTaches"))
            attendre(function() { return canvasLimitesEtTaches.visible && conteneur.page.onglet === "CanvasGestionTaches" })
            verify(bouton(conteneur, "CanvasGestionTaches").visible)
            mouseClick(bouton(conteneur, "btnLimites"))
            verify(bouton(conteneur, "CanvasLimites").visible)

            // A boundary recording starts on the work screen: the container and its slot close.
            mouseClick(bouton(conteneur, "btnAjoutLimite"))
            attendre(function() { return cote.visible })
            mouseClick(bouton(cote, "LimiteGauche"))
            attendre(function() { return conteneur.page.enregistrement })
            verify(!canvasLimitesEtTaches.visible)
            var groupe = bouton(enregistrement, "GroupeEnregistrement")
            verify(groupe.visible)
            mouseClick(bouton(groupe, "btnStop"))
            verify(!groupe.visible)

            // The tasks shortcut opens the same container again.
            mouseClick(bouton(menusLateraux, "btnRaccourcieTache"))
            attendre(function() { return canvasLimitesEtTaches.visible })
            mouseClick(bouton(conteneur, "btnRetour"))
            verify(!canvasLimitesEtTaches.visible)

            // Start menu, Load: the list in its slot, the field marked active; back to the menu.
            mouseClick(bouton(menusLateraux, "btnMenuDemarrage"))
            attendre(function() { return menuDemarrage.visible })
            mouseClick(bouton(menuDemarrage, "btnChargerChamp"))
            attendre(function() { return canvasGestionChamps.visible && champs.page.visible })
            compare(champs.page.lignes.length, 1)
            compare(champs.page.lignes[0].actif, true)
            mouseClick(bouton(champs, "btnRetour"))
            verify(!canvasGestionChamps.visible)
            attendre(function() { return menuDemarrage.visible })
        }
    }
}
