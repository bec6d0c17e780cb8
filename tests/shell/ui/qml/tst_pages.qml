import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Coque

// Each page of the shell loads, draws something other than one flat colour, and its main
// control acts when pressed.
Item {
    id: racine
    width: 1280
    height: 800

    Component { id: cEcranDemarrage; Item { anchors.fill: parent
        property alias page: menu
        Item { id: menus; anchors.fill: parent
            Item { objectName: "CanvasGestionChamps"; anchors.fill: parent; visible: false } }
        EcranDemarrage { id: menu; transformCanvasMenus: menus } } }
    Component { id: cMenus; Item { anchors.fill: parent
        property alias page: lat
        Item { id: p0; objectName: "p0"; visible: false }
        Item { id: p1; objectName: "p1"; visible: false }
        MenusLateraux { id: lat; canvas: [p0, p1, p1, p0, p0]; canvasLatGauche: [p0, p1, p1, p1] } } }
    Component { id: cParametres; PageParametres { visible: true } }
    Component { id: cAvance; Item { anchors.fill: parent
        property alias page: avance
        PageParametresAvance { id: avance; visible: true } } }
    Component { id: cQuitter; Item { anchors.fill: parent
        property alias page: quitter
        PageQuitter { id: quitter; visible: true } } }
    Component { id: cApparence; Item { anchors.fill: parent
        property alias page: apparence
        PageApparence { id: apparence; visible: true } } }
    Component { id: cVolume; Item { anchors.fill: parent
        property alias page: volume
        PageVolume { id: volume; visible: true } } }
    Component { id: cSelecteur; Item { anchors.fill: parent
        property alias page: selecteur
        property QtObject materiel: QtObject { property color baseColor: "gray" }
        SelecteurCouleur { id: selecteur; visible: true; material: materiel } } }
    Component { id: cCoroutine; EcranTestCoroutine {} }

    TestCase {
        name: "PagesCoque"
        when: windowShown

        function trouver(r, nom) {
            if (r.objectName === nom)
                return r
            var enfants = r.children ? r.children : []
            for (var i = 0; i < enfants.length; ++i) {
                var t = trouver(enfants[i], nom)
                if (t)
                    return t
            }
            return null
        }

        // Several colour classes over a grid of the page's picture.
        function verifierDessin(item, nom) {
            waitForRendering(item)
            var image = grabImage(item)
            var couleurs = {}
            var n = 0
            for (var y = 4; y < image.height; y += 23) {
                for (var x = 4; x < image.width; x += 23) {
                    var c = image.pixel(x, y)
                    var cle = Math.round(c.r * 8) + "," + Math.round(c.g * 8) + "," + Math.round(c.b * 8)
                    if (!couleurs[cle]) {
                        couleurs[cle] = true
                        ++n
                    }
                }
            }
            verify(n >= 3, nom + " draws " + n + " colour classes")
            image.save(nom + ".png")
        }

        function creer(c) {
            var o = createTemporaryObject(c, racine)
            verify(o)
            plateformeTest.frames(2, 1 / 60)
            return o
        }

        function test_ecran_demarrage() {
            var o = creer(cEcranDemarrage)
            verifierDessin(o, "ecran_demarrage")
            compare(trouver(o, "textContinuer").text, "Continuer")
            mouseClick(trouver(o, "btnParametres"))
            tryCompare(trouver(o, "MessageSecurite"), "visible", true)
            verifierDessin(o, "message_securite")
            mouseClick(trouver(o, "btnRefuser"))
            plateformeTest.frames(1, 1 / 60)
            compare(trouver(o, "MessageSecurite").visible, false)
        }

        function test_menus_lateraux() {
            var o = creer(cMenus)
            verifierDessin(o, "menus_lateraux")
            mouseClick(trouver(o, "btnVehicule"))
            compare(trouver(o, "p1").visible, true)
        }

        function test_parametres() {
            var o = creer(cParametres)
            verifierDessin(o, "parametres")
            // No utilities package here, so no root mode: the tablet-service buttons are hidden.
            compare(trouver(o, "btnWifi").visible, false)
            mouseClick(trouver(o, "btnApparence"))
            compare(trouver(o, "titrePage").text, "Apparences")
            compare(trouver(o, "CanvasApparence").visible, true)
            compare(trouver(o, "btnMenu").visible, true)
            o.ActiveMenuOnglet("CanvasWifi")
            compare(trouver(o, "CanvasWifi").actif, true)
            mouseClick(trouver(o, "btnAvance"))
            compare(trouver(o, "CanvasParametresAvance").visible, true)
        }

        function test_parametres_avances() {
            var o = creer(cAvance)
            verifierDessin(o, "parametres_avances")
            mouseClick(trouver(o, "btnCan"))
            compare(trouver(o, "CanvasCan").visible, true)
            compare(trouver(o.page, "titrePage").text, "Gestion du CAN")
        }

        function test_quitter() {
            var o = creer(cQuitter)
            verifierDessin(o, "quitter")
            verify(trouver(o, "txtVersion").text.endsWith(" Linux"))
            // No utilities package registered here: no root mode, no storage text.
            compare(trouver(o, "textStockage").visible, false)
            verify(trouver(o, "txtFps").text.length > 0)
        }

        function test_apparence() {
            var o = creer(cApparence)
            verifierDessin(o, "apparence")
            // Without a tablet service the brightness block is hidden; the about button stays.
            compare(trouver(o, "blocLuminosite").visible, false)
            verify(trouver(o, "btnAPropos").visible)
            mouseClick(trouver(o, "btnApparence1"))
            compare(o.page.apparence, 1)
        }

        function test_volume() {
            var o = creer(cVolume)
            o.page.actif = true
            verifierDessin(o, "volume")
            compare(trouver(o, "txtPourcentage").text, "Volume : muet")
        }

        function test_selecteur_couleur() {
            var o = creer(cSelecteur)
            verifierDessin(o, "selecteur_couleur")
            compare(Math.round(o.materiel.baseColor.g * 255), 255)
            mouseClick(trouver(o, "btnOui"))
            compare(o.page.visible, false)
        }

        function test_ecran_coroutine() {
            var o = creer(cCoroutine)
            verifierDessin(o, "ecran_coroutine")
            mouseClick(trouver(o, "btnStart"))
            compare(trouver(o, "text").text, "")
        }
    }
}
