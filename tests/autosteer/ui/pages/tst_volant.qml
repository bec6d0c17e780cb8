import QtQuick
import QtQuick.Controls
import QtTest
import Tarnis.Fondations
import Tarnis.Autoguidage
import TarnisTest.Volant

// The steering pages reached the way the driver reaches them: the engage button of the working
// screen, the protocol pages in the advanced settings' steering slot, and the calibration hub.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800
    Component.onCompleted: BancVolant.creer()

    Rectangle { anchors.fill: parent; color: "#101010" }
    ObjetScene {}

    CanvasVolant { id: hote }

    Item {
        id: parent_
        objectName: "CanvasVolantParent"
        anchors.fill: parent
        visible: false
        Item { id: slotVelmor; objectName: "VolantVelmor"; anchors.fill: parent; visible: false; CanvasVolantVelmor {} }
        Item { id: slotPelion; objectName: "Pelion2"; anchors.fill: parent; visible: false; CanvasVolantPelion2 {} }
        Item { id: slotAucun; objectName: "Aucun"; anchors.fill: parent; visible: false; CanvasVolantDemonstration {} }
    }
    Item {
        id: slotCalibrations
        objectName: "CanvasCalibrations"
        anchors.fill: parent
        visible: false
        CanvasCalibrations { id: hub }
    }
    CanvasMessageAlerte { id: alerte }

    TestCase {
        name: "PagesVolant"
        when: windowShown

        function cleanup() {
            if (BancVolant.engage())
                hote.etat.appuiCourt()
            parent_.visible = false
            slotVelmor.visible = slotPelion.visible = slotAucun.visible = false
            slotCalibrations.visible = false
            alerte.visible = false
            BancVolant.frames(2)
        }
        function enfant(racineRecherche, nom) {
            var o = findChild(racineRecherche, nom)
            verify(o !== null, nom)
            return o
        }
        // The capture is no flat picture: the page drew its controls.
        function verifierDessin(item) {
            var image = grabImage(item)
            var premier = image.pixel(2, 2)
            var differents = 0
            for (var x = 8; x < item.width; x += 37)
                for (var y = 8; y < item.height; y += 29)
                    if (!Qt.colorEqual(image.pixel(x, y), premier))
                        ++differents
            verify(differents > 10, "capture uniforme")
        }
        function montrer(slot) {
            parent_.visible = true
            slot.visible = true
            BancVolant.frames(2)
            waitForRendering(slot)
        }

        function test_boutonDuPosteDeTravail() {
            BancVolant.preparer("VolantVelmor")
            var bouton = enfant(hote, "btnEngagement")
            tryCompare(bouton, "visible", true)
            mouseClick(bouton)
            BancVolant.frames(4)
            verify(BancVolant.engage())
            tryCompare(hote.etat, "imageBtnEngagement", 1)
            compare(BancVolant.nombreAppels("modeAutomatique"), 1)
            verifierDessin(hote)
            mouseClick(bouton)
            BancVolant.frames(1)
            verify(!BancVolant.engage())
            tryCompare(hote.etat, "imageBtnEngagement", 0)
            // A long press opens the tuning panel of the active page, a second one closes it.
            mousePress(bouton)
            BancVolant.frames(60) // held a second of game time
            mouseRelease(bouton)
            var panneau = enfant(hote, "panneauReglages")
            tryCompare(panneau, "visible", true)
            BancVolant.frames(2)
            verify(!BancVolant.engage())
            tryCompare(enfant(panneau, "textDistPtVise"), "visible", true)
            hote.etat.appuiLong()
            tryCompare(panneau, "visible", false)
        }

        function test_pageMoteur() {
            BancVolant.preparer("VolantVelmor")
            montrer(slotVelmor)
            var bouton = enfant(slotVelmor, "btnEngagementPage")
            mouseClick(bouton)
            BancVolant.frames(12) // the engage routine, then the motor's next status line
            verify(BancVolant.engage())
            tryCompare(enfant(slotVelmor, "textModeVolant"), "text", "Mode : Automatique")
            verifierDessin(slotVelmor)
            mouseClick(bouton)
            BancVolant.frames(1)
            verify(!BancVolant.engage())
            // A tuning edit goes into the vehicle.
            var kd = enfant(slotVelmor, "inputKd")
            kd.text = "0,2"
            kd.editingFinished()
            compare(BancVolant.kd(), 0.2)
            compare(kd.text, "0.2")
        }

        function test_pageCan() {
            BancVolant.preparer("Pelion2")
            montrer(slotPelion)
            var bouton = enfant(slotPelion, "btnEngagementPage")
            tryCompare(enfant(slotPelion, "angle"), "text", "Angle : 32128")
            mouseClick(bouton)
            BancVolant.frames(1)
            verify(BancVolant.engage())
            verifierDessin(slotPelion)
            mouseClick(bouton)
            BancVolant.frames(1)
            verify(!BancVolant.engage())
            compare(enfant(slotPelion, "inputKp").visible, false)
        }

        function test_pageDemonstration() {
            BancVolant.preparer("Aucun")
            montrer(slotAucun)
            var slider = enfant(slotAucun, "sliderDirection")
            tryCompare(slider, "visible", true)
            compare(slider.from, 10000)
            compare(slider.to, 54000)
            var bouton = enfant(slotAucun, "btnEngagementPage")
            mouseClick(bouton)
            BancVolant.frames(1)
            verify(BancVolant.engage())
            verifierDessin(slotAucun)
            // Pressing the slider releases.
            mousePress(slider)
            BancVolant.frames(2)
            mouseRelease(slider)
            verify(!BancVolant.engage())
        }

        function test_hubDeCalibration() {
            BancVolant.preparer("VolantVelmor")
            slotCalibrations.visible = true
            waitForRendering(hub)
            verifierDessin(hub)
            mouseClick(enfant(hub, "btnCalibrationVehicule"))
            var page = enfant(hub, "CalibrationVehicule")
            tryCompare(page, "visible", true)
            compare(enfant(page, "groupeCentre").visible, false)
            compare(enfant(page, "btnInitVolant").visible, true)
            var gauche = enfant(page, "inputAngleRoueMaxGauche")
            compare(gauche.text, "-30")
            gauche.text = "35"
            gauche.editingFinished()
            compare(BancVolant.roueGauche(), -35)
            compare(gauche.text, "-35")
            BancVolant.frames(2)
            // Rolling at 8 km/h: the live wheel angle.
            tryVerify(function() { return enfant(page, "textAngleRoue").text.indexOf("Angle de roue: <b>0°</b>") === 0 })
            waitForRendering(page)
            verifierDessin(page)
            mouseClick(enfant(page, "btnRetour"))
            tryCompare(page, "visible", false)

            mouseClick(enfant(hub, "btnParamGuidage"))
            var parametres = enfant(hub, "ParametresGuidage")
            tryCompare(parametres, "visible", true)
            compare(enfant(parametres, "ParamForceDesengagement").visible, true)
            compare(enfant(parametres, "textForceDesengagement").text, "14")
            verifierDessin(parametres)
            mouseClick(enfant(parametres, "btnRetour"))
            tryCompare(parametres, "visible", false)
            mouseClick(enfant(hub, "btnRetour"))
            tryCompare(slotCalibrations, "visible", false)
        }

        function test_alerteDuControleurCan() {
            BancVolant.preparer("Pelion2")
            BancVolant.fixerEtat("32")
            BancVolant.frames(12)
            mouseClick(enfant(hote, "btnEngagement"))
            verify(!BancVolant.engage())
            tryCompare(alerte, "visible", true)
            compare(enfant(alerte, "TextAlerte").text, "Tournez le volant pour initialiser l'autoguidage")
        }
    }
}
