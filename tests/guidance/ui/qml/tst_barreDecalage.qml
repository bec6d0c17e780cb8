import QtQuick
import QtTest
import Tarnis.Guidage

// The lightbar loads with every arrow hidden and its spacing dialog refuses 0.
Item {
    width: 800
    height: 200

    BarreDecalage { id: barre; anchors.centerIn: parent }

    TestCase {
        name: "BarreDecalage"
        when: windowShown

        function trouver(nom) {
            return findChild(barre, nom)
        }

        function test_depart() {
            for (var i = 0; i < 3; ++i) {
                compare(trouver("imgDecalD" + i).visible, false)
                compare(trouver("imgDecalG" + i).visible, false)
            }
            compare(trouver("toggleFiltre").checked, true)
            compare(barre.etat.espacement, 10)
        }

        function test_dialogueEspacement() {
            verify(trouver("btnEspacement").height >= 64, "a finger-high button")
            mouseClick(trouver("btnEspacement"))
            verify(barre.etat.dialogueVisible)
            compare(barre.etat.texteAlerte, "Précision du décalage actuel : 10 cm")

            barre.etat.OnValueChanged("0")
            barre.etat.Valider()
            verify(barre.etat.dialogueVisible, "0 cm per arrow is refused")
            compare(barre.etat.espacement, 10)
            verify(barre.etat.texteAlerte.indexOf("supérieur à 0") >= 0)

            barre.etat.OnValueChanged("12")
            barre.etat.Valider()
            verify(!barre.etat.dialogueVisible)
            compare(barre.etat.espacement, 12)
            compare(trouver("btnEspacement").text, "12 cm")

            barre.etat.ChangementEspacement()
            barre.etat.Annuler()
            verify(!barre.etat.dialogueVisible)
            compare(barre.etat.espacement, 12)
        }
    }
}
