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
        // A control of one page: other pages of the settings use the same names.
        function controle(page, nom) {
            var b = trouver(bouton(page), nom)
            verify(b, page + "/" + nom)
            return b
        }
        function attendre(condition, message) {
            tryVerify(function() { plateformeTest.frames(1, 0.1); return condition() }, 10000, message)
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
            attendre(function() { return bouton("CanvasParametresAvance").visible }, "étape 1")
            mouseClick(bouton("btnCan"))
            attendre(function() { return bouton("CanvasCan").visible }, "étape 2")
            compare(trouver(bouton("CanvasParametresAvance"), "titrePage").text, "Gestion du CAN")
            compare(controle("CanvasCan", "textPortCan").text, "CAN 1 : Déconnecté")

            // On the docking station the first look for power, 5 s in, starts the link.
            attendre(function() { return BancCoqueCan.appelsCan("initCanPlugin") === 1 }, "étape 3")
            BancCoqueCan.repondre("OnCanInitResult", "0")
            attendre(function() { return controle("CanvasCan", "textPortCan").text === "CAN 1 : Connecté" }, "étape 4")
            compare(controle("CanvasCan", "TextBtnConnexion").text, "Déconnexion")
            verify(BancCoqueCan.pwmActif())
            BancCoqueCan.repondre("OnLectureCanCallback", "$18EFC0B4,8,01,00,00,00,00,00,00,00")
            attendre(function() { return controle("CanvasCan", "textInfoCan").text === "$18EFC0B4,8,01,00,00,00,00,00,00,00" }, "étape 5")
            verifierDessin(parametres, "page_can")

            mouseClick(controle("CanvasCan", "btnConnexionDeconnexion"))
            attendre(function() { return controle("CanvasCan", "textPortCan").text === "CAN 1 : Déconnecté" }, "étape 6")
            compare(controle("CanvasCan", "TextBtnConnexion").text, "Connexion")
            compare(BancCoqueCan.appelsCan("deconnexion"), 1)
            verify(!BancCoqueCan.pwmActif())
            mouseClick(controle("CanvasCan", "btnConnexionDeconnexion"))
            attendre(function() { return BancCoqueCan.appelsCan("initCanPlugin") === 2 }, "étape 7")
        }

        function test_2_pagePwm() {
            mouseClick(bouton("btnMenu"))
            attendre(function() { return bouton("CanvasBoutons").visible }, "étape 8")
            mouseClick(bouton("btnPwm"))
            attendre(function() { return bouton("CanvasPwm").visible }, "étape 9")
            compare(controle("CanvasPwm", "inputFieldImpultion").text, "100000")
            var interrupteur = controle("CanvasPwm", "toggleOnOFF")
            if (interrupteur.checked) {
                mouseClick(interrupteur)
                attendre(function() { return !BancCoqueCan.pwmActif() }, "étape 10")
            }
            mouseClick(interrupteur)
            attendre(function() { return BancCoqueCan.pwmActif() && interrupteur.checked }, "étape 11")
            // The output's answers to switching on arrive on the next frames: let them land.
            plateformeTest.frames(3, 0.1)
            verify(interrupteur.checked)

            // A refused duty cycle sends nothing and shows the switch off; the output stays on.
            var avant = BancCoqueCan.appelsPwm("setPWMValue")
            var rapport = controle("CanvasPwm", "inputFieldRapportCyclique")
            rapport.text = "101"
            controle("CanvasPwm", "inputFliedFreq").text = "500"
            mouseClick(controle("CanvasPwm", "btnValider"))
            attendre(function() { return !interrupteur.checked }, "étape 12")
            compare(BancCoqueCan.appelsPwm("setPWMValue"), avant)
            verify(BancCoqueCan.pwmActif())
            rapport.text = "100"
            controle("CanvasPwm", "inputFliedFreq").text = "10000"
            mouseClick(controle("CanvasPwm", "btnValider"))
            attendre(function() { return BancCoqueCan.appelsPwm("setPWMValue") === avant + 1 }, "étape 13")
            verifierDessin(parametres, "page_pwm")
        }
    }
}
