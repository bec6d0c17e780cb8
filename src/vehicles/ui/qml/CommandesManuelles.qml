import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Vehicules

// Driving without a receiver: target speed, stop, and the steering value until a steering
// page takes it over. Shown only in manual mode.
Rectangle {
    id: commandes
    property ControleManuel controle: null
    visible: controle !== null && controle.manuel
    width: 360
    height: colonne.implicitHeight + 24
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.6)

    ColumnLayout {
        id: colonne
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            objectName: "texteVitesse"
            text: "Vitesse : " + (commandes.controle ? commandes.controle.vitesse.toFixed(1) : "0") + " km/h"
            color: "white"
            font.pixelSize: 24
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: "Vitesse cible : " + (commandes.controle ? Math.trunc(commandes.controle.vitesseCible) : 0) + " km/h"
                color: "white"
                font.pixelSize: 18
                Layout.fillWidth: true
            }
            Button {
                objectName: "btnStopVit"
                text: "Stop"
                font.pixelSize: 18
                Layout.preferredWidth: 96
                Layout.preferredHeight: 64
                onClicked: commandes.controle.arreter()
            }
        }
        Slider {
            id: sliderVitesse
            objectName: "sliderVitesse"
            Accessible.name: "Vitesse cible"
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            from: -10
            to: 25
            stepSize: 0.1
            value: commandes.controle ? commandes.controle.vitesseCible : 0
            onMoved: commandes.controle.vitesseCible = value
        }
        Label { text: "Volant"; color: "white"; font.pixelSize: 18 }
        Slider {
            objectName: "sliderVolant"
            Accessible.name: "Volant"
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            from: commandes.controle ? commandes.controle.volantMin : -750
            to: commandes.controle ? commandes.controle.volantMax : 750
            value: commandes.controle ? commandes.controle.volant : 0
            onMoved: commandes.controle.volant = value
        }
        Button {
            objectName: "btnVolantCentre"
            text: "Tout droit"
            font.pixelSize: 18
            Layout.preferredHeight: 64
            onClicked: commandes.controle.volant = commandes.controle.volantCentre
        }
    }
}
