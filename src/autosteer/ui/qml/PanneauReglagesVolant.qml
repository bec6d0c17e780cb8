import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The tuning panel of a steering page: the inputs it shows, the two stepped look-ahead values
// and, while the host's tuning panel is open, the diagnostic text.
Rectangle {
    id: panneau
    property var page
    color: "#cc1f272b"
    radius: 8
    implicitWidth: colonne.implicitWidth + 32
    implicitHeight: colonne.implicitHeight + 32

    component Pas: Button {
        property string libelle
        text: libelle
        font.pixelSize: 24
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        Accessible.name: libelle
    }

    ColumnLayout {
        id: colonne
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        EntreeReglage { page: panneau.page; nom: "inputKp"; libelle: "Kp" }
        EntreeReglage { page: panneau.page; nom: "inputKd"; libelle: "Kd" }
        EntreeReglage { page: panneau.page; nom: "inputSeuil"; libelle: "Seuil d'écart (cm)" }
        EntreeReglage { page: panneau.page; nom: "inputAgressiviteCourbe"; libelle: "Agressivité en courbe" }
        EntreeReglage { page: panneau.page; nom: "inputAgressiviteDevers"; libelle: "Agressivité en dévers" }
        EntreeReglage { page: panneau.page; nom: "inputGainAnticipationVirage"; libelle: "Anticipation des virages" }
        EntreeReglage { page: panneau.page; nom: "inputDistMinPtVise"; libelle: "Point de visé minimal (m)" }
        EntreeReglage { page: panneau.page; nom: "inputFacteurButee"; libelle: "Facteur de butée" }

        RowLayout {
            spacing: 12
            Label { text: "Point de visé"; color: "white"; font.pixelSize: 18; Layout.preferredWidth: 180 }
            Pas { objectName: "btnPointDeViseMoins"; libelle: "−"; onClicked: panneau.page.pointDeVise(-0.5) }
            Label {
                objectName: "textPointDeVise"
                text: panneau.page.textPointDeVise
                color: "white"
                font.pixelSize: 20
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
            }
            Pas { objectName: "btnPointDeVisePlus"; libelle: "+"; onClicked: panneau.page.pointDeVise(0.5) }
        }
        RowLayout {
            spacing: 12
            Label { text: "Angle de reprise"; color: "white"; font.pixelSize: 18; Layout.preferredWidth: 180 }
            Pas { objectName: "btnAngleDeRepriseMoins"; libelle: "−"; onClicked: panneau.page.angleDeReprise(-0.5) }
            Label {
                objectName: "textAngleDeReprise"
                text: panneau.page.textAngleDeReprise
                color: "white"
                font.pixelSize: 20
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
            }
            Pas { objectName: "btnAngleDeReprisePlus"; libelle: "+"; onClicked: panneau.page.angleDeReprise(0.5) }
        }
        Label {
            objectName: "textDistPtVise"
            visible: text.length > 0
            text: panneau.page.textDistPtVise.replace(/\r/g, "").trim()
            color: "#b0bec5"
            font.pixelSize: 16
        }
    }
}
