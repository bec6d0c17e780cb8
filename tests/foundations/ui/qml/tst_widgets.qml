import QtQuick
import QtQuick.Controls
import QtTest
import Tarnis.Fondations

// Dragged panels, switches and the press button under the pointer.
Item {
    id: racine
    width: 1280
    height: 800

    // A fresh name per run: the kept position of a previous run must not interfere.
    property string nomPanneau: "PanneauTest" + Date.now()

    Component {
        id: modelePanneau
        Rectangle {
            objectName: racine.nomPanneau
            x: 100
            y: 100
            width: 200
            height: 100
            color: "steelblue"
            DeplacementObjetUI { anchors.fill: parent }
        }
    }

    ToggleSwitchGroupManager {
        id: groupe
        x: 20
        y: 600
        width: 400
        height: 50
        Row {
            spacing: 10
            ToggleSwitch { id: s1 }
            ToggleSwitch { id: s2 }
            ToggleSwitch { id: s3 }
        }
    }

    ToggleSwitchColorChange {
        id: seul
        x: 500
        y: 600
    }

    // Drawn on the image it is copied onto; its colour follows the mix.
    Component {
        id: materiauMelange
        Rectangle {
            anchors.fill: parent
            property real _MixValue: 0
            color: Qt.rgba(_MixValue, 0, 1 - _MixValue, 1)
        }
    }
    Row {
        x: 20
        y: 700
        spacing: 10
        ToggleSwitchMaterialChange { id: materiau1; backgroundMaterial: materiauMelange; handleMaterial: materiauMelange }
        ToggleSwitchMaterialChange { id: materiau2; backgroundMaterial: materiauMelange }
    }

    Rectangle {
        id: roue
        x: 1000
        y: 20
        width: 40
        height: 40
        RotateLoader { id: toupie }
    }

    Slider {
        id: direction
        x: 1000
        y: 100
        width: 200
        from: -1
        to: 1
        GestionSlider { id: suiviDirection }
    }

    BoutonsClick {
        id: bouton
        x: 800
        y: 600
        width: 120
        height: 60
        boutonLong: true
        property int courts: 0
        property int longs: 0
        onAppuiCourt: courts++
        onAppuiLong: longs++
    }

    TestCase {
        name: "Widgets"
        when: windowShown

        function test_panneauGardeSaPlace() {
            var p = createTemporaryObject(modelePanneau, racine)
            plateformeTest.frames(1, 1 / 120)
            compare(p.x, 100)
            mousePress(racine, 110, 110)
            mouseMove(racine, 150, 130)
            mouseMove(racine, 200, 150)
            mouseRelease(racine, 200, 150)
            compare(p.x, 190)
            compare(p.y, 140)
            p.destroy()
            wait(0)

            var q = createTemporaryObject(modelePanneau, racine)
            compare(q.x, 100)
            plateformeTest.frames(1, 1 / 120)
            compare(q.x, 190)
            compare(q.y, 140)

            // A still press of 1.5 s puts it back at its layout position, and that is kept.
            mousePress(racine, 200, 150)
            plateformeTest.frames(185, 1 / 120)
            mouseRelease(racine, 200, 150)
            compare(q.x, 100)
            compare(q.y, 100)
            q.destroy()
            wait(0)
            var r = createTemporaryObject(modelePanneau, racine)
            plateformeTest.frames(1, 1 / 120)
            compare(r.x, 100)
        }

        // A finger that trembles by a few pixels is still a still press: it resets the panel.
        function test_appuiQuiTrembleRemetLePanneauEnPlace() {
            var nom = racine.nomPanneau
            racine.nomPanneau = "PanneauTremble" + Date.now()
            var p = createTemporaryObject(modelePanneau, racine)
            racine.nomPanneau = nom
            plateformeTest.frames(1, 1 / 120)
            mousePress(racine, 110, 110)
            mouseMove(racine, 160, 140)
            mouseRelease(racine, 160, 140)
            compare(p.x, 150)
            mousePress(racine, 200, 150)
            mouseMove(racine, 202, 151)
            mouseMove(racine, 199, 149)
            plateformeTest.frames(185, 1 / 120)
            mouseRelease(racine, 199, 149)
            compare(p.x, 100)
            compare(p.y, 100)
        }

        function test_groupeDeSwitches() {
            plateformeTest.frames(1, 1 / 120)
            compare(groupe.nombreSwitches(), 3)
            verify(s1.currentValue)
            mouseClick(s2)
            verify(s2.currentValue)
            verify(!s1.currentValue)
            mouseClick(s2)
            verify(s2.currentValue)
            plateformeTest.frames(70, 1 / 120)
            compare(s2.sliderValue, 1)
            compare(s1.sliderValue, 0)
        }

        function test_switchCouleur() {
            var basculesOn = 0
            seul.toggleOn.connect(function() { basculesOn++ })
            mouseClick(seul)
            verify(seul.currentValue)
            compare(basculesOn, 1)
            plateformeTest.frames(70, 1 / 120)
            compare(seul.sliderValue, 1)
            compare(seul.backgroundImage.color, seul.backgroundColorOn)
        }

        // Switches sharing a material each move their own copy of it.
        function test_switchMateriauCopieParImage() {
            var fond1 = materiau1.copieBackgroundMaterial
            var fond2 = materiau2.copieBackgroundMaterial
            verify(fond1 && fond2 && materiau1.copieHandleMaterial)
            verify(fond1 !== fond2)
            verify(fond1 !== materiau1.copieHandleMaterial)
            compare(fond1.parent, materiau1.backgroundImage)
            compare(materiau1.copieHandleMaterial.parent, materiau1.handleImage)
            compare(materiau2.copieHandleMaterial, null)
            compare(fond1._MixValue, 0)

            mouseClick(materiau1)
            plateformeTest.frames(29, 1 / 120)
            compare(fond1._MixValue, materiau1.sliderValue)
            verify(fond1._MixValue > 0.4 && fond1._MixValue < 0.6, fond1._MixValue)
            plateformeTest.frames(40, 1 / 120)
            compare(fond1._MixValue, 1)
            compare(materiau1.copieHandleMaterial._MixValue, 1)
            compare(fond2._MixValue, 0)
        }

        // 180° a second by default, counter-clockwise on screen (Qt turns clockwise for positive angles).
        function test_spinnerTourneSurLeTempsDeJeu() {
            roue.rotation = 0
            toupie.rotationSpeed = 180
            plateformeTest.frames(60, 1 / 120)
            compare(roue.rotation, -90)
            toupie.rotationSpeed = -90
            plateformeTest.frames(120, 1 / 120)
            compare(roue.rotation, 0)
        }

        function test_sliderTenuTantQueLeDoigtEstPose() {
            verify(!suiviDirection.sliderCliquer)
            mousePress(direction)
            verify(suiviDirection.sliderCliquer)
            mouseMove(direction, 20, direction.height / 2)
            verify(suiviDirection.sliderCliquer)
            mouseRelease(direction, 20, direction.height / 2)
            verify(!suiviDirection.sliderCliquer)
        }

        function test_longPuisGlisseHorsNeDonnePasDeCourt() {
            bouton.courts = 0
            bouton.longs = 0
            mousePress(bouton, 10, 10)
            plateformeTest.frames(100, 1 / 120)
            compare(bouton.longs, 1)
            mouseMove(bouton, 300, 10)
            mouseRelease(bouton, 300, 10)
            compare(bouton.courts, 0)
            mouseClick(bouton)
            compare(bouton.courts, 1)
        }
    }
}
