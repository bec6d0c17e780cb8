import QtQuick
import Tarnis.Fondations

// The shell's press button: a rounded tile with its label (child "Text"), at least 64 px.
BoutonsClick {
    id: bouton
    property alias texte: label.text
    property color couleur: "#37474f"
    property int taillePolice: 20
    implicitWidth: Math.max(96, label.implicitWidth + 32)
    implicitHeight: 72
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: bouton.appuye ? Qt.darker(bouton.couleur, 1.4) : bouton.couleur
        border.color: "#b0bec5"
        border.width: 1
        opacity: bouton.enabled ? 1 : 0.45
    }
    Text {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: bouton.taillePolice
    }
}
