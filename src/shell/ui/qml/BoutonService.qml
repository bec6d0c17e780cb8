import QtQuick
import Tarnis.Fondations

// The press button of the tablet-service pages: a rounded tile with its label, at least 64 px.
BoutonsClick {
    id: bouton
    property alias texte: label.text
    property color couleur: "#37474f"
    property bool interactable: true
    implicitWidth: Math.max(140, label.implicitWidth + 32)
    implicitHeight: 72
    enabled: interactable
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: bouton.appuye ? Qt.darker(bouton.couleur, 1.4) : bouton.couleur
        border.color: "#b0bec5"
        opacity: bouton.enabled ? 1 : 0.4
    }
    Text {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 20
    }
}
