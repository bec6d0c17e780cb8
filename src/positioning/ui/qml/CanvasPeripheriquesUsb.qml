import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Positionnement

// The USB receiver tab: search, device and interface buttons, disconnect.
Item {
    id: racine
    objectName: "CanvasPeripheriqueUSB"
    property alias page: page
    implicitWidth: 640
    implicitHeight: 480
    PageUsb { id: page }

    RowLayout {
        id: actions
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 12
        spacing: 16
        BoutonTexte { objectName: "btnRechercher"; texte: "Rechercher"; implicitHeight: 64; onAppuiCourt: page.rechercher() }
        BoutonTexte {
            objectName: "btnDeconnexion"; texte: "Déconnexion"; implicitHeight: 64
            couleur: "#c62828"; onAppuiCourt: page.deconnexion()
        }
    }
    Label {
        id: statut
        objectName: "txtListUsb"
        textFormat: Text.PlainText
        anchors.top: actions.bottom; anchors.topMargin: 8
        anchors.left: parent.left; anchors.right: parent.right; anchors.margins: 12
        text: page.txtListUsb; color: "white"; font.pixelSize: 20
        wrapMode: Text.WordWrap
        Accessible.name: text
    }

    // Buttons at their local positions about the tab's centre (y upwards).
    Item {
        id: zone
        anchors.top: statut.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        Repeater {
            model: page.boutonsPeripheriques
            delegate: BoutonTexte {
                required property var modelData
                objectName: "btnPeripherique" + modelData.numero
                texte: modelData.texte
                implicitHeight: 64
                x: zone.width / 2 + modelData.x * 0.5 - width / 2 + 160
                y: zone.height / 2 - modelData.y * 0.5 - height / 2
                onAppuiCourt: page.choisirPeripherique(modelData.numero)
            }
        }
        Repeater {
            model: page.boutonsInterfaces
            delegate: BoutonTexte {
                required property var modelData
                objectName: "btnInterface" + modelData.numero
                texte: modelData.texte
                implicitHeight: 64
                couleur: "#1565c0"
                x: zone.width / 2 + modelData.x * 0.5 - width / 2 + 160
                y: zone.height / 2 - modelData.y * 0.5 - height / 2
                onAppuiCourt: page.choisirInterface(modelData.numero)
            }
        }
    }
}
