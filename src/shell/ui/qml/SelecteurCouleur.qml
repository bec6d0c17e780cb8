import QtQuick
import QtQuick.Controls
import Tarnis.Fondations
import Tarnis.Coque

// The colour picker, in a band at the bottom so the ground stays in view while it changes.
CanvasSelectCouleur {
    id: selecteur
    objectName: "CanvasSelectCouleur"
    anchors.fill: parent
    visible: false

    ObjetScene {}

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 128
        anchors.bottomMargin: 16
        height: 330
        radius: 16
        color: "#ee1c2529"
        border.color: "#90a4ae"
        MouseArea { anchors.fill: parent }

        Column {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 4
            Text { text: "Couleur du sol"; color: "white"; font.pixelSize: 22; font.bold: true }
            Row {
                spacing: 12
                Text { width: 100; text: "Rouge"; color: "white"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                Slider { objectName: "sliderRouge"; width: 560; height: 56; from: 0; to: 255; value: 0; Accessible.name: "Rouge" }
            }
            Row {
                spacing: 12
                Text { width: 100; text: "Vert"; color: "white"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                Slider { objectName: "sliderVert"; width: 560; height: 56; from: 0; to: 255; value: 255; Accessible.name: "Vert" }
            }
            Row {
                spacing: 12
                Text { width: 100; text: "Bleu"; color: "white"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                Slider { objectName: "sliderBleu"; width: 560; height: 56; from: 0; to: 255; value: 0; Accessible.name: "Bleu" }
            }
            Row {
                spacing: 12
                Text { width: 100; text: "Opacité"; color: "white"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                Slider { objectName: "sliderTransparence"; width: 560; height: 56; from: 0; to: 255; value: 77; Accessible.name: "Opacité" }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 16
            spacing: 16
            BoutonCoque { objectName: "btnOui"; texte: "Valider"; width: 180; height: 72; couleur: "#2e7d32" }
            BoutonCoque { objectName: "btnNon"; texte: "Annuler"; width: 180; height: 72; couleur: "#c62828" }
        }
    }
}
