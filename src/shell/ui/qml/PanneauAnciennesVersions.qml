import QtQuick
import QtQuick.Controls
import Tarnis.Services

// The older-versions panel of the update page.
Rectangle {
    id: panneau
    objectName: "CanvasAncienneVersions"
    anchors.fill: parent
    color: "#263238"
    property alias page: anciennes
    MouseArea { anchors.fill: parent }

    CanvasAncienneVersions {
        id: anciennes
        actif: panneau.visible
        // The panel turns the switch off when it closes; a user's toggle broke the binding.
        onChangement: interrupteur.checked = anciennes.toggleBeta
    }

    ListView {
        id: liste
        objectName: "listeVersions"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 96
        width: parent.width * 0.4
        clip: true
        spacing: 6
        model: anciennes.lignes
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: liste.width
            height: 64
            radius: 8
            color: index === anciennes.surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
            border.color: modelData.beta ? "#ffb74d" : "#546e7a"
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Text { objectName: "Label"; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; x: 16; text: modelData.label
                   font.pixelSize: 20; color: index === anciennes.surbrillance ? "black" : "white" }
            MouseArea { anchors.fill: parent; onClicked: anciennes.ClicLigne(index) }
        }
    }
    Column {
        x: liste.x + liste.width + 24
        y: 12
        width: parent.width - x - 12
        spacing: 8
        Text { objectName: "textTitre"; textFormat: Text.PlainText; text: anciennes.textTitre; color: "white"; font.pixelSize: 22; width: parent.width; wrapMode: Text.WordWrap }
        Text { objectName: "textDescription"; textFormat: Text.PlainText; text: anciennes.description; color: "white"; font.pixelSize: 18; width: parent.width; wrapMode: Text.WordWrap }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        spacing: 16
        Switch {
            id: interrupteur
            objectName: "toggleBeta"
            text: "Versions bêta"
            height: 72
            font.pixelSize: 20
            // Readable on the dark panel.
            contentItem: Text {
                text: interrupteur.text
                font: interrupteur.font
                color: "white"
                verticalAlignment: Text.AlignVCenter
                leftPadding: interrupteur.indicator.width + interrupteur.spacing
            }
            onToggled: anciennes.toggleBeta = checked
        }
        BoutonService { objectName: "btnInstaller"; texte: "Installer"; width: 200; onAppuiCourt: anciennes.OnClickInstaller() }
        BoutonService { objectName: "btnAnnuler"; texte: "Annuler"; width: 180; onAppuiCourt: panneau.visible = false }
    }
    Chargement { objectName: "loadingPanel"; visible: anciennes.chargementVisible }
}
