import QtQuick
import QtQuick.Controls
import QtTest
import Tarnis.Champs
import TarnisTest.Sections

// The link page in its slot "CanvasSections", reached as the advanced settings open it: the
// master button appears once the controller's link has started, and its label follows the
// driver's presses and the master switch the controller reports.
Item {
    id: fenetre
    width: 1280
    height: 800

    Item {
        id: slot
        objectName: "CanvasSections"
        anchors.fill: parent
        visible: false
        CanvasSections { id: page }
    }

    TestCase {
        name: "PageSections"
        when: windowShown

        function init() {
            BancSections.preparer()
        }
        function cleanup() {
            BancSections.terminer()
            slot.visible = false
        }
        function enfant(nom) {
            var o = findChild(page, nom)
            verify(o !== null, nom)
            return o
        }

        function test_boutonGeneralApresInitEtSesEtats() {
            slot.visible = true
            var bouton = enfant("btnGeneral")
            var label = enfant("textGeneral")
            compare(bouton.visible, false)
            compare(enfant("textEtatLien").text, "Aucun contrôleur de sections connecté")

            // A failed start leaves the page disconnected.
            BancSections.choisir("Radion", true, true)
            BancSections.frames(1)
            compare(page.lien.init, false)
            compare(bouton.visible, false)

            BancSections.choisir("Radion", true, false)
            BancSections.frames(1) // the page follows the link at every frame
            tryCompare(bouton, "visible", true)
            compare(label.text, "Général OFF")
            compare(enfant("textEtatLien").text, "Contrôleur connecté, en attente de sa réponse")
            compare(enfant("textProtocole").text, "Protocole de l'outil : Radion")

            // Its first answer reports the master switch on.
            BancSections.frames(2)
            tryCompare(label, "text", "Général ON")
            compare(enfant("imageGeneral").source.toString().indexOf("general_on") >= 0, true)
            compare(enfant("textEtatLien").text, "Contrôleur connecté")

            // A press is shown, not sent.
            var avant = BancSections.nombreAppels("envoiDonneesSection")
            mouseClick(bouton)
            compare(label.text, "Général OFF")
            compare(page.lien.imageGeneral, 0)
            mouseClick(bouton)
            compare(label.text, "Général ON")
            compare(BancSections.nombreAppels("envoiDonneesSection"), avant)

            // The controller reports its master switch off, then its sections.
            BancSections.interrupteurs(0, [1, 0, 1])
            BancSections.frames(2)
            tryCompare(label, "text", "Général OFF")
            tryCompare(enfant("textEtatsSignales"), "text", "Sections du contrôleur : 1 0 1")
            BancSections.interrupteurs(1, [1, 1, 1])
            BancSections.frames(2)
            tryCompare(label, "text", "Général ON")

            // Drawn: the green button and the label on the page's background.
            waitForRendering(page)
            var image = grabImage(page)
            image.save("capture_sections.png") // beside the test, in the build folder
            var p = bouton.mapToItem(page, bouton.width / 2, bouton.height / 2 + 40)
            var c = image.pixel(p.x, p.y)
            verify(c.g > 0.5 && c.r < 0.4, "green master button: " + c)
            var fond = image.pixel(640, 780)
            verify(fond.r < 0.2 && fond.g < 0.2, "page background: " + fond)

            // "Aucun" hides the button.
            BancSections.choisir("Aucun", false, false)
            BancSections.frames(1)
            tryCompare(bouton, "visible", false)

            // Retour hides the slot; the link keeps working.
            mouseClick(enfant("btnRetour"))
            compare(slot.visible, false)
        }

        function test_pageMasqueeLeLienContinue() {
            BancSections.choisir("SdmVelmor", true, false)
            BancSections.peinture()
            BancSections.frames(2)
            BancSections.rouler(3)
            verify(BancSections.nombreAppels("envoiDonneesSection") >= 1)
            compare(page.lien.general, true)
        }
    }
}
