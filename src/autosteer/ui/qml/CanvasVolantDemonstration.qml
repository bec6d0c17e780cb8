import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Autoguidage

// The demonstration page: a slider stands for the steering sensor; pressing it releases.
CadreVolant {
    id: racine
    objectName: "CanvasVolantDemonstration"
    page: PageProtocoleVolant { id: page; nom: "Aucun" }
    onVisibleChanged: page.dessine(visible)
    Component.onCompleted: page.dessine(visible)

    Label {
        objectName: "textDegres"
        text: page.textes["textDegres"] || ""
        color: "white"
        font.pixelSize: 22
    }
    Slider {
        id: sliderDirection
        objectName: "sliderDirection"
        visible: page.sliderVisible
        from: page.sliderMin
        to: page.sliderMax
        value: page.sliderValeur
        stepSize: 1
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        Accessible.name: "Direction"
        onMoved: page.deplacerSlider(value)
        onPressedChanged: page.sliderPresse(pressed)
    }
    Button {
        objectName: "btnDegresRoue"
        visible: page.sliderVisible
        text: "Centre"
        font.pixelSize: 20
        Layout.preferredHeight: 64
        Layout.preferredWidth: 160
        onClicked: page.centre()
    }

    actions: [
        TextField {
            id: inputDegres
            objectName: "inputDegres"
            placeholderText: "Valeur"
            font.pixelSize: 20
            Layout.preferredWidth: 140
            Layout.preferredHeight: 64
            Accessible.name: "Valeur"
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
        }
    ]
}
