import QtQuick
import QtTest
import Tarnis.Positionnement
import TarnisTest

Item {
    id: fenetre
    width: 1280
    height: 800

    CanvasSatellite { id: satellite; anchors.fill: parent }
    Calibration { id: calibration; anchors.fill: parent }

    TestCase {
        name: "CanvasSatellite"
        when: windowShown

        function trouver(racine, nom) {
            if (racine.objectName === nom)
                return racine
            var enfants = racine.children ? racine.children : []
            for (var i = 0; i < enfants.length; ++i) {
                var t = trouver(enfants[i], nom)
                if (t)
                    return t
            }
            return null
        }
        function visibleDans(nom) { return trouver(satellite, nom).visible }
        // A page is not flat when its grab holds many colours.
        function pasUni(item) {
            var image = grabImage(item)
            var couleurs = {}
            var n = 0
            for (var x = 5; x < item.width; x += 37)
                for (var y = 5; y < item.height; y += 29) {
                    var c = image.pixel(x, y).toString()
                    if (!couleurs[c]) { couleurs[c] = true; ++n }
                }
            return n
        }

        function initTestCase() {
            AideRecepteur.reponsesAuxQuestions(0)
        }

        function test_1_onglets_et_texte_recu() {
            waitForRendering(satellite)
            mouseClick(trouver(satellite, "btnAntPortSerie"))
            tryCompare(satellite.page, "nomEnfant", "CanvasPortSerie")
            verify(visibleDans("CanvasPortSerie"))
            verify(!visibleDans("CanvasAntTel"))
            verify(trouver(satellite, "btnAntPortSerie").texte.indexOf("✓") > 0)

            AideRecepteur.modeSerie(1)
            AideRecepteur.recevoir("$GPGGA,120000.00,4530.0000,N,00315.0000,E,4,12,0.8,215.3,M,48.0,M,1.0,0123*42\r\n" +
                                   "$GPVTG,87.5,T,,M,4.1,N,7.62,K,A*01\r\n")
            plateformeTest.frames(3, 0.25)
            tryCompare(trouver(satellite, "textIndicateurQualiteRtk"), "text", "FIX")
            compare(trouver(satellite, "textNbSat").text, "Satellites : 12")
            compare(trouver(satellite, "textLat").text, "Latitude : 45.5")
            compare(trouver(satellite, "textCap").text, "Cap : 87.5 °")
            compare(trouver(trouver(satellite, "etatRecepteur"), "txtVitesse").text, "Vitesse : 0") // no active vehicle
            compare(trouver(satellite, "imageSat").sprite, 2)
            verify(pasUni(satellite) > 4)
            grabImage(satellite).save(AideRecepteur.capture("capture_recepteur.png"))

            mouseClick(trouver(satellite, "btnAntTel"))
            tryCompare(satellite.page, "nomEnfant", "CanvasAntTel")
            verify(visibleDans("CanvasAntTel"))
            verify(!visibleDans("CanvasPortSerie"))
            plateformeTest.frames(2, 0.02)
            tryVerify(function() { return trouver(trouver(satellite, "CanvasAntTel"), "textInfo").text.indexOf("Statut : ") === 0 })
            verify(pasUni(trouver(satellite, "CanvasAntTel")) > 1)
        }

        function test_2_manuel_apres_question() {
            mouseClick(trouver(satellite, "btnManuel"))
            compare(AideRecepteur.questions(), 1)
            AideRecepteur.reponsesAuxQuestions(1)
            plateformeTest.frames(2, 0.02)
            tryCompare(satellite.page, "nomEnfant", "CanvasManuel")
            compare(satellite.page.slidersVisibles, true)
            AideRecepteur.reponsesAuxQuestions(0)
        }

        function test_3_usb_simule() {
            AideRecepteur.usbSimule()
            mouseClick(trouver(satellite, "btnAntUsb"))
            tryCompare(satellite.page, "nomEnfant", "CanvasPeripheriqueUSB")
            var usb = trouver(satellite, "CanvasPeripheriqueUSB")
            mouseClick(trouver(usb, "btnRechercher"))
            tryVerify(function() { return trouver(usb, "btnPeripherique0") !== null })
            compare(trouver(usb, "btnPeripherique0").texte, "Récepteur USB simulé")
            verify(pasUni(usb) > 2)
            grabImage(satellite).save(AideRecepteur.capture("capture_usb.png"))
            mouseClick(trouver(usb, "btnPeripherique0"))
            tryVerify(function() { return trouver(usb, "btnInterface1") !== null })
            mouseClick(trouver(usb, "btnInterface1"))
            tryCompare(trouver(usb, "txtListUsb"), "text", "Connexion réussie")
            mouseClick(trouver(usb, "btnDeconnexion"))
            tryCompare(trouver(usb, "txtListUsb"), "text", "Déconnexion réussie")
        }

        function test_4_donnees_brutes() {
            mouseClick(trouver(satellite, "btnAntPortSerie"))
            mouseClick(trouver(satellite, "btnCanvasDonnees"))
            plateformeTest.frames(1, 0.02)
            var donnees = trouver(satellite, "PageCanvasDonnees")
            tryCompare(donnees, "visible", true)
            AideRecepteur.recevoir("MCU Version: 2.1.0\r\n")
            plateformeTest.frames(1, 0.02)
            tryCompare(trouver(donnees, "ligne49"), "text", "MCU Version: 2.1.0\r\n")
            verify(!trouver(donnees, "ligne48").visible)
            compare(trouver(donnees, "lignes").count, 50)
            verify(pasUni(donnees) > 2)
            grabImage(donnees).save(AideRecepteur.capture("capture_donnees.png"))
            mouseClick(trouver(donnees, "btnPause"))
            AideRecepteur.recevoir("perdu\r\n")
            plateformeTest.frames(1, 0.02)
            compare(trouver(donnees, "ligne48").visible, false)
            mouseClick(trouver(donnees, "btnQuitter"))
            tryCompare(donnees, "visible", false)
        }

        function test_5_calibration() {
            AideRecepteur.ouvrirCalibration()
            plateformeTest.frames(1, 0.02)
            tryCompare(calibration, "visible", true)
            AideRecepteur.modeSerie(1)
            AideRecepteur.recevoir("$GPGGA,120000.00,4530.0000,N,00315.0000,E,4,12,0.8,215.3,M,48.0,M,1.0,0123*42\r\n")
            plateformeTest.frames(3, 0.05)
            tryCompare(trouver(calibration, "textInfoQualite"), "text", "FIX")
            AideRecepteur.reponsesAuxQuestions(1)
            var bouton = trouver(calibration, "buttonDemarrerCalibration")
            mouseClick(bouton)
            plateformeTest.frames(1, 0.05)
            tryCompare(bouton, "texte", "Valider")
            compare(trouver(calibration, "btnRetour").visible, false)
            mouseClick(bouton)
            tryCompare(bouton, "texte", "Calibration en cours ...")
            plateformeTest.frames(50, 0.1)
            tryCompare(trouver(calibration, "textTimer"), "text", "11 secondes")
            verify(pasUni(calibration) > 2)
            grabImage(calibration).save(AideRecepteur.capture("capture_calibration.png"))
            plateformeTest.frames(110, 0.1)
            tryCompare(bouton, "texte", "Suivant")
            AideRecepteur.reponsesAuxQuestions(0)
        }
    }
}
