import QtQuick
import QtTest
import Tarnis.Positionnement

TestCase {
    name: "CanvasPortSerie"
    when: windowShown
    width: 800
    height: 600

    Component { id: fabrique; CanvasPortSerie { width: 800; height: 600 } }

    function trouver(racine, nom) {
        if (racine.objectName === nom)
            return racine
        var enfants = racine.children ? racine.children : []
        for (var i = 0; i < enfants.length; ++i) {
            var t = trouver(enfants[i], nom)
            if (t)
                return t
        }
        if (racine.contentItem) {
            var c = trouver(racine.contentItem, nom)
            if (c)
                return c
        }
        return null
    }

    function test_page_et_boutons() {
        var page = createTemporaryObject(fabrique, this)
        verify(page)
        var bouton1 = trouver(page, "btnConnexionPort1")
        verify(bouton1)
        compare(bouton1.text, "Connexion")
        var liste = trouver(page, "dropdownPort1")
        compare(liste.currentText, "115200")
        compare(trouver(page, "objetToggleSwitch").visible, false)
        compare(trouver(page, "btnParamAntenne").visible, false)

        // No serial plug-in here: connecting gives the error text and nothing else.
        mouseClick(bouton1)
        plateformeTest.frames(1, 0.01)
        compare(trouver(page, "textInfo").text, "Erreur ouvertur port 1.")
        compare(bouton1.text, "Connexion")
        mouseClick(trouver(page, "btnConnexionPort2"))
        compare(trouver(page, "textInfo2").text, "Erreur ouvertur port 2.")
    }
}
