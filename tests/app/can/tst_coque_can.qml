import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Coque
import Tarnis.Champs
import TarnisTest.CoqueCan

// The CAN and PWM pages reached as the driver does: settings, "Avancé", then each page's button;
// their buttons act on the terminal's CAN manager and PWM output, and each page draws.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800

    ObjetScene {}
    PageParametres { id: parametres; visible: true }

    TestCase {
        name: "PagesCanEtPwm"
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
        function bouton(nom) {
            var b = trouver(parametres, nom)
            verify(b, nom)
            return b
        }
        function attendre(condition) {
            tryVerify(function() { plateformeTest.frames(1, 0.1); return condition() }, 10000)
        }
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

        function initTestCase() {
            BancCoqueCan.preparer()
            plateformeTest.frames(3, 0.02)
        }
        function cleanupTestCase() { BancCoqueCan.terminer() }

        function test_1_pageCan() {
            mouseClick(bouton("btnAvance"))
            attendre(function() { return bouton("CanvasParametresAvance").visible })
            mouseClick(bouton("btnCan"))
            attendre(function() { return bouton("CanvasCan").visible })
            compare(trouver(bouton("CanvasParametresAvance"), "titrePage").text, "Gestion du CAN")
            compare(bouton("textPortCan").text, "CAN 1 : Déconnecté")

            // On the docking station the first look for power, 5 s in, starts the link.
            attendre(function() { return BancCoqueCan.appelsCan("initCanPlugin") === 1 })
            BancCoqueCan.repondre("OnCanInitResult", "0")
            attendre(function() { return bouton("textPortCan").text === "CAN 1 : Connecté" })
            compare(bouton("TextBtnConnexion").text, "Déconnexion")
            verify(BancCoqueCan.pwmActif())
            BancCoqueCan.repondre("OnLectureCanCallback", "$18EFC0B4,8,01,00,00,00,00,00,00,00")
            attendre(function() { return bouton("textInfoCan").text === "$18EFC0B4,8,01,00,00,00,00,00,00,00" })
            verifierDessin(parametres, "page_can")

            mouseClick(bouton("btnConnexionDeconnexion"))
            attendre(function() { return bouton("textPortCan").text === "CAN 1 : Déconnecté" })
            compare(bouton("TextBtnConnexion").text, "Connexion")
            compare(BancCoqueCan.appelsCan("deconnexion"), 1)
            verify(!BancCoqueCan.pwmActif())
            mouseClick(bouton("btnConnexionDeconnexion"))
            attendre(function() { return BancCoqueCan.appelsCan("initCanPlugin") === 2 })
        }

        function test_2_pagePwm() {
            mouseClick(bouton("btnMenu"))
            attendre(function() { return bouton("CanvasBoutons").visible })
            mouseClick(bouton("btnPwm"))
            attendre(function() { return bouton("CanvasPwm").visible })
            compare(bouton("inputFieldImpultion").text, "100000")
            var interrupteur = bouton("toggleOnOFF")
            if (interrupteur.checked) {
                mouseClick(interrupteur)
                attendre(function() { return !BancCoqueCan.pwmActif() })
            }
            mouseClick(interrupteur)
            attendre(function() { return BancCoqueCan.pwmActif() && interrupteur.checked })

            // A refused duty cycle sends nothing and shows the switch off; the output stays on.
            var avant = BancCoqueCan.appelsPwm("setPWMValue")
            var rapport = bouton("inputFieldRapportCyclique")
            rapport.text = "101"
            bouton("inputFliedFreq").text = "500"
            mouseClick(bouton("btnValider"))
            attendre(function() { return !interrupteur.checked })
            compare(BancCoqueCan.appelsPwm("setPWMValue"), avant)
            verify(BancCoqueCan.pwmActif())
            rapport.text = "100"
            bouton("inputFliedFreq").text = "10000"
            mouseClick(bouton("btnValider"))
            attendre(function() { return BancCoqueCan.appelsPwm("setPWMValue") === avant + 1 })
            verifierDessin(parametres, "page_pwm")
        }
    }
}
