import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Positionnement

// The antenna tilt calibration: three steps told by their panels, two 16 s waits.
Rectangle {
    id: racine
    objectName: "PageCalibration"
    property alias page: page
    visible: page.visible
    color: "#1f272b"
    implicitWidth: 1280
    implicitHeight: 800
    PageCalibration { id: page }
    // Presses on the page stop here, not on the work screen beneath.
    MouseArea { anchors.fill: parent }

    // The title bar, as on every page of the terminal.
    Rectangle { id: barre; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 88; color: "#263238" }
    Label {
        text: "Calibration de l'antenne"
        anchors.centerIn: barre
        font.pixelSize: 28; font.bold: true; color: "white"
        Accessible.role: Accessible.Heading; Accessible.name: text
    }
    BoutonTexte {
        objectName: "btnRetour"; texte: "Retour"; implicitHeight: 64
        visible: page.btnRetourVisible
        anchors.verticalCenter: barre.verticalCenter; anchors.left: parent.left; anchors.leftMargin: 12
        onAppuiCourt: page.retour()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width * 0.7
        spacing: 20
        RowLayout {
            spacing: 12
            IconeQualite { objectName: "imageSat"; sprite: page.spriteSat === 1 ? 2 : 0 }
            Text {
                objectName: "textInfoQualite"; text: page.textInfoQualite
                color: "white"; font.pixelSize: 24
                Accessible.role: Accessible.StaticText; Accessible.name: text
            }
        }
        Text {
            objectName: "objetEtape1"; visible: page.etape1
            Layout.fillWidth: true; wrapMode: Text.WordWrap; color: "white"; font.pixelSize: 20
            text: "Étape 1 : garez le véhicule sur un sol plat, le récepteur avec la correction demandée, puis démarrez."
        }
        Text {
            objectName: "objetEtape2"; visible: page.etape2
            Layout.fillWidth: true; wrapMode: Text.WordWrap; color: "white"; font.pixelSize: 20
            text: "Étape 2 : marquez la position des roues, ne bougez plus le véhicule, puis validez."
        }
        Text {
            objectName: "objetEtape3"; visible: page.etape3
            Layout.fillWidth: true; wrapMode: Text.WordWrap; color: "white"; font.pixelSize: 20
            text: "Étape 3 : faites demi-tour et replacez les roues sur les mêmes marques, puis appuyez sur Suivant."
        }
        Text {
            objectName: "textTimer"; visible: page.textTimerVisible; text: page.textTimer
            color: "#ffd54f"; font.pixelSize: 32; font.bold: true
            Accessible.role: Accessible.StaticText; Accessible.name: text
        }
    }

    BoutonTexte {
        objectName: "buttonDemarrerCalibration"
        texte: page.texteBouton
        implicitHeight: 72
        anchors.bottom: parent.bottom; anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        onAppuiCourt: page.boutonPrincipal()
    }
}
