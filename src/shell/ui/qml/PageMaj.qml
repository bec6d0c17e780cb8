import QtQuick
import Tarnis.Services

// The update page, in the settings slot "CanvasMaj". Its panels sit in "Canvas", a direct child
// of the slot (USB stick first, older versions second), which the host closes.
Item {
    id: racine
    anchors.fill: parent
    property alias page: maj
    property alias panneauUsb: usb
    property alias panneauAnciennes: anciennes

    CanvasMaj { id: maj; canvasPanneaux: panneaux }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 12
        Text { objectName: "textVersion"; textFormat: Text.PlainText; text: maj.textVersion; color: "white"; font.pixelSize: 22
               Accessible.role: Accessible.StaticText; Accessible.name: text }
        Text { objectName: "textInfo"; textFormat: Text.PlainText; text: maj.textInfo; color: "white"; font.pixelSize: 20
               width: parent.width; wrapMode: Text.WordWrap
               Accessible.role: Accessible.StaticText; Accessible.name: text }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        spacing: 16
        BoutonService { objectName: "btnMaJInternet"; texte: "Télécharger la mise à jour"; width: 320
                        visible: maj.boutonMajVisible; onAppuiCourt: maj.DemarrageTelechargement() }
        BoutonService { objectName: "btnAncienneVersion"; texte: "Anciennes versions"; width: 240
                        onAppuiCourt: maj.OnClickAncienneVersions() }
        BoutonService { objectName: "btnUsb"; texte: "Installer depuis une clé USB"; width: 320
                        onAppuiCourt: maj.OnClickInstallationUsb() }
    }

    Item {
        id: panneaux
        objectName: "Canvas"
        parent: racine.parent
        anchors.fill: parent
        PanneauMajUsb { id: usb; visible: false }
        PanneauAnciennesVersions { id: anciennes; visible: false }
    }
}
