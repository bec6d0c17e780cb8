import QtQuick
import Tarnis.Fondations

// A ready-drawn press button with a label.
BoutonsClick {
    id: bouton
    property alias texte: label.text
    property color couleur: "#2e7d32"
    implicitWidth: Math.max(140, label.implicitWidth + 32)
    implicitHeight: 56
    // Screen readers and UI-test tools find the button by what it says.
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: appuiCourt()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: bouton.appuye ? Qt.darker(bouton.couleur, 1.3) : bouton.couleur
        opacity: bouton.enabled ? 1 : 0.4
    }
    Text {
        id: label
        anchors.centerIn: parent
        // Labels carry device, network and record names too: never read as markup.
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 22
    }
}
