import QtQuick
import Tarnis.Services

// The USB-stick panel of the update page.
Rectangle {
    id: panneau
    objectName: "CanvasMajUsb"
    anchors.fill: parent
    color: "#263238"
    property alias page: usb
    MouseArea { anchors.fill: parent }

    CanvasMajUsb { id: usb; onFermer: panneau.visible = false }

    Text { x: 12; y: 8; text: "Installation depuis une clé USB"; color: "white"; font.pixelSize: 24 }
    ListView {
        id: liste
        objectName: "listeUsb"
        anchors.fill: parent
        anchors.topMargin: 56
        anchors.bottomMargin: 96
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        clip: true
        spacing: 6
        model: usb.lignes
        delegate: Rectangle {
            required property string modelData
            required property int index
            width: liste.width
            height: 64
            radius: 8
            color: usb.surbrillance === index ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
            border.color: "#546e7a"
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            Text { anchors.verticalCenter: parent.verticalCenter; x: 16; textFormat: Text.PlainText; text: modelData; font.pixelSize: 20
                   color: usb.surbrillance === index ? "black" : "white" }
            MouseArea { anchors.fill: parent; onClicked: usb.ClicLigne(index) }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        spacing: 16
        BoutonService { objectName: "btnRechercher"; texte: usb.labelRechercher; width: 220; onAppuiCourt: usb.BoutonRechercher() }
        BoutonService { objectName: "btnAnnuler"; texte: "Annuler"; width: 180; onAppuiCourt: usb.OnClickAnnuler() }
    }
    Chargement { objectName: "loadingPanel"; visible: usb.chargementVisible }
}
