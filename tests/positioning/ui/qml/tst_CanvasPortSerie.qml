import QtQuick
import QtTest
import Tarnis.Positionnement

Item {
    width: 800
    height: 600

    CanvasPortSerie { id: page; anchors.fill: parent }

    TestCase {
        name: "CanvasPortSerie"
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

        function test_page_et_boutons() {
            waitForRendering(page)
            var bouton1 = trouver(page, "btnConnexionPort1")
            verify(bouton1)
            compare(bouton1.texte, "Connexion")
            compare(trouver(page, "dropdownPort1").currentText, "115200")
            compare(trouver(page, "objetToggleSwitch").visible, false)
            compare(trouver(page, "btnParamAntenne").visible, false)
            compare(trouver(page, "textInfoErreur").text, "")
            compare(trouver(page, "objetImageGyroscope").visible, false)
            compare(trouver(page, "objetAlerteGyro").visible, false)

            // No serial plug-in here: connecting gives the error texts and nothing else.
            mouseClick(bouton1)
            tryCompare(trouver(page, "textInfo"), "text", "Erreur ouvertur port 1.")
            compare(bouton1.texte, "Connexion")
            mouseClick(trouver(page, "btnConnexionPort2"))
            tryCompare(trouver(page, "textInfo2"), "text", "Erreur ouvertur port 2.")
            compare(trouver(page, "objetToggleSwitch").visible, false)
        }

        function test_interrupteurs_suivent_le_mode() {
            var rtk = trouver(page, "interrupteurRTK")
            var egnos = trouver(page, "interrupteurEGNOS")
            verify(rtk && egnos)
            page.page.changerInterrupteur(1, true)
            tryCompare(rtk, "currentValue", true)
            compare(egnos.currentValue, false)
            page.page.changerInterrupteur(0, true)
            tryCompare(egnos, "currentValue", true)
            compare(rtk.currentValue, false)
        }

        function test_silence_donne_le_message() {
            // 31 s on the hand-driven clock without a receiver: six attempts, then the message.
            plateformeTest.frames(124, 0.25)
            tryCompare(trouver(page, "textInfoErreur"), "text",
                       "Aucune connexion série détectée.\r\nVérifiez les branchements, l’alimentation et les fusibles.")
            compare(trouver(page, "objetLoagingCoSerie").visible, false)
        }
    }
}
