import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Autoguidage

// The CAN steering-controller page: the sensor value, the state and handle request, the last
// manual command, and the tuning.
CadreVolant {
    id: racine
    objectName: "CanvasVolantPelion2"
    page: PageProtocoleVolant { id: page; nom: "Pelion2" }
    onVisibleChanged: page.dessine(visible)
    Component.onCompleted: page.dessine(visible)

    component Lecture: Label {
        property string cle
        objectName: cle
        text: (page.textes[cle] || "").replace(/\r/g, "").trim()
        color: "white"
        font.pixelSize: 20
    }

    Lecture { cle: "angle" }
    Lecture { cle: "etatAutoguidage" }
    Lecture { cle: "engagementPoignee" }
    Lecture { cle: "textDebugAngle" }
    Lecture { cle: "textEnvoi"; font.pixelSize: 16 }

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
            Layout.preferredHeight: 64; Layout.preferredWidth: 130
            onClicked: page.gauche(inputDegres.text)
        },
        Button {
            objectName: "btnDroite"; text: "Droite"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 130
            onClicked: page.droite(inputDegres.text)
        },
        Button {
            objectName: "btnCentre"; text: "Centre"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 130
            onClicked: page.centre()
        },
        Button {
            objectName: "attenteFC"; text: "Attente"; font.pixelSize: 20
            Layout.preferredHeight: 64; Layout.preferredWidth: 130
            onClicked: page.attenteFC()
        }
    ]
}
