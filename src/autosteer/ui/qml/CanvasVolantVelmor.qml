import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Autoguidage

// The steering-wheel motor page: the motor's readings, manual test commands and the tuning.
CadreVolant {
    id: racine
    objectName: "CanvasVolantVelmor"
    page: PageProtocoleVolant { id: page; nom: "VolantVelmor" }

    component Lecture: Label {
        property string cle
        objectName: cle
        text: page.textes[cle] || ""
        color: "white"
        font.pixelSize: 20
    }

    Lecture { cle: "textDegres" }
    Lecture { cle: "textModeVolant" }
    Lecture { cle: "textDetectionVolant" }
    Lecture { cle: "textCourantMoteur" }
    Lecture { cle: "textTemperatureMoteur" }
    Lecture { cle: "textVersionVolant" }
    Lecture { cle: "textVitesseVolant" }

    actions: [
        TextField {
            id: inputDegres
            objectName: "inputDegres"
            placeholderText: "Degrés"
            font.pixelSize: 20
            Layout.preferredWidth: 140
            Layout.preferredHeight: 64
            Accessible.name: "Degrés"
        },
        Button {
            objectName: "btnGauche"; text: "Gauche"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 140
            onClicked: page.gauche(inputDegres.text)
        },
        Button {
            objectName: "btnDroit"; text: "Droite"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 140
            onClicked: page.droite(inputDegres.text)
        },
        Button {
            objectName: "btnActualiserInfo"; text: "Actualiser"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 160
            onClicked: page.actualiserInfo()
        }
    ]
}
