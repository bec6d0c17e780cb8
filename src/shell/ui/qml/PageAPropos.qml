import QtQuick
import Tarnis.Services

// The about page: name and version, one row per library used with its licence.
Item {
    id: racine
    anchors.fill: parent
    property alias page: apropos

    // Opened over the appearance page: it hides what lies below and takes its presses.
    Rectangle { anchors.fill: parent; color: "#1f272b" }
    MouseArea { anchors.fill: parent }

    CanvasAPropos {
        id: apropos
        actif: racine.parent !== null && racine.parent.visible
        onOuvrir: if (racine.parent) racine.parent.visible = true
        listeCredits: [
            { name: "Qt", description: "Qt 6 : interface et réseau. Licence LGPL-3.0." },
            { name: "nlohmann-json", description: "JSON for Modern C++. Licence MIT." },
            { name: "libcurl", description: "libcurl : envoi des courriels. Licence curl (type MIT)." },
            { name: "Clipper", description: "Clipper : décalage de polygones. Licence Boost Software License 1.0." },
            { name: "GLU", description: "GLU (Mesa) : triangulation. Licence SGI Free Software License B." },
            { name: "Bullet", description: "Bullet Physics : véhicule simulé. Licence zlib." }
        ]
    }

    Text {
        id: titre
        objectName: "textNomVersion"
        x: 12; y: 8
        text: apropos.textNomVersion
        color: "white"
        font.pixelSize: 28
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ListView {
        id: liste
        objectName: "listeCredits"
        anchors.fill: parent
        anchors.topMargin: 56
        anchors.bottomMargin: 96
        anchors.margins: 12
        clip: true
        spacing: 8
        model: apropos.lignes
        delegate: Row {
            required property var modelData
            spacing: 16
            height: 104
            Image { source: modelData.sprite; width: 160; height: 96; fillMode: Image.PreserveAspectFit }
            Text { text: modelData.description; color: "white"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter
                   width: liste.width - 180; wrapMode: Text.WordWrap
                   Accessible.role: Accessible.StaticText; Accessible.name: text }
        }
    }
    BoutonService {
        objectName: "btnFermer"
        texte: "Fermer"
        width: 180
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        onAppuiCourt: if (racine.parent) racine.parent.visible = false
    }
}
