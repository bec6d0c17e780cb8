import QtQuick
import QtQuick.Controls
import Tarnis.Fondations
import Tarnis.Coque

// The appearance page: the ground's look, the screen brightness (rooted tablet) and "about".
CanvasApparence {
    id: page
    objectName: "CanvasApparence"
    anchors.fill: parent
    visible: false
    btnApparence: [btnApparence0, btnApparence1, btnApparence2, btnApparence3]

    Text {
        id: titreSol
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        text: "Aspect du sol"
        color: "white"
        font.pixelSize: 22
    }
    Row {
        id: rangee
        anchors.left: parent.left
        anchors.top: titreSol.bottom
        anchors.margins: 16
        spacing: 16
        BoutonCoque { id: btnApparence0; objectName: "btnApparence0"; texte: "Terre"; width: 170; height: 96; couleur: "#6d4c41" }
        BoutonCoque { id: btnApparence1; objectName: "btnApparence1"; texte: "Herbe"; width: 170; height: 96; couleur: "#558b2f" }
        BoutonCoque { id: btnApparence2; objectName: "btnApparence2"; texte: "Couleur…"; width: 170; height: 96; couleur: "#5e35b1" }
        BoutonCoque { id: btnApparence3; objectName: "btnApparence3"; texte: "Sans changement"; width: 170; height: 96 }
    }

    Column {
        objectName: "blocLuminosite"
        anchors.left: parent.left
        anchors.top: rangee.bottom
        anchors.margins: 16
        anchors.topMargin: 32
        spacing: 12
        Text {
            objectName: "textLuminosite"
            text: "Luminosité: "
            color: "white"
            font.pixelSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Slider {
            objectName: "sliderLuminosite"
            width: 560
            height: 64
            from: 0
            to: 255
            stepSize: 1
            Accessible.name: "Luminosité"
        }
    }
    Row {
        anchors.right: parent.right
        anchors.top: rangee.bottom
        anchors.margins: 16
        anchors.topMargin: 32
        spacing: 16
        Text {
            objectName: "textLuminositeMode"
            anchors.verticalCenter: parent.verticalCenter
            text: "Luminosite: Manuel"
            color: "white"
            font.pixelSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ToggleSwitch {
            objectName: "sliderLuminositeMode"
            width: 110
            height: 64
            Accessible.role: Accessible.CheckBox
            Accessible.name: "Luminosité automatique"
            onToggleOn: page.OnClickLuminositeMode(1)
            onToggleOff: page.OnClickLuminositeMode(0)
        }
    }

    BoutonCoque {
        objectName: "btnAPropos"
        texte: "À propos"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 200
        height: 72
    }
}
