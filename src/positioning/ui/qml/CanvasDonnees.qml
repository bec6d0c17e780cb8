import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Positionnement

// The raw data page: the serial receiver's chunks, 50 pooled rows, pause, NMEA filter,
// command line; and the tablet's own gyroscope read-out.
Rectangle {
    id: racine
    objectName: "PageCanvasDonnees"
    property alias page: donnees
    visible: donnees.actif
    color: "#1f272b"
    implicitWidth: 1280
    implicitHeight: 800
    PageDonnees { id: donnees }
    // Presses on the page stop here, not on the work screen beneath.
    MouseArea { anchors.fill: parent }

    // The title bar, as on every page of the terminal.
    Rectangle { id: barre; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 88; color: "#263238" }
    Label {
        id: titre
        text: "Données brutes"
        anchors.centerIn: barre
        font.pixelSize: 28; font.bold: true; color: "white"
        Accessible.role: Accessible.Heading; Accessible.name: text
    }
    BoutonTexte {
        objectName: "btnQuitter"; texte: "Retour"; implicitHeight: 64
        anchors.verticalCenter: barre.verticalCenter; anchors.left: parent.left; anchors.leftMargin: 12
        onAppuiCourt: donnees.quitter()
    }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        anchors.top: barre.bottom; anchors.topMargin: 16
        anchors.left: parent.left; anchors.right: gyro.left; anchors.margins: 12
        anchors.bottom: barreActions.top
        clip: true
        contentHeight: transformScrollViewContent.height
        // Made once: 50 rows whose texts change, never created again.
        Column {
            id: transformScrollViewContent
            objectName: "transformScrollViewContent"
            width: scrollRect.width
            spacing: 4
            Repeater {
                id: lignes
                objectName: "lignes"
                model: donnees.nombreLignes
                delegate: Text {
                    required property int index
                    objectName: "ligne" + index
                    textFormat: Text.PlainText
                    width: transformScrollViewContent.width
                    visible: index >= donnees.nombreLignes - donnees.nombreActives
                    text: donnees.textes[index] || ""
                    color: "#e0e0e0"
                    font.family: "monospace"
                    font.pixelSize: 16
                    wrapMode: Text.WrapAnywhere
                }
            }
        }
        Connections {
            target: donnees
            function onDefilementsChanged() {
                scrollRect.contentY = Math.max(0, scrollRect.contentHeight - scrollRect.height)
            }
        }
    }

    Column {
        id: gyro
        objectName: "ScrollViewGyro"
        anchors.top: barre.bottom; anchors.topMargin: 16
        anchors.right: parent.right; anchors.margins: 12
        width: 380
        spacing: 6
        Switch {
            id: montrerGyro
            objectName: "toggleGyro"
            text: "Gyroscope de la tablette"
            implicitHeight: 64
            font.pixelSize: 18
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: "white"
                verticalAlignment: Text.AlignVCenter
                leftPadding: parent.indicator.width + parent.spacing
            }
            onToggled: donnees.afficherGyro(checked)
        }
        Repeater {
            model: montrerGyro.checked ? donnees.textesGyro : []
            delegate: Text { required property string modelData; textFormat: Text.PlainText; text: modelData; color: "white"; font.pixelSize: 16 }
        }
    }

    RowLayout {
        id: barreActions
        anchors.bottom: parent.bottom; anchors.left: parent.left; anchors.right: parent.right
        anchors.margins: 12
        spacing: 16
        Switch {
            objectName: "toggleNmea"
            text: "NMEA"
            implicitHeight: 64
            font.pixelSize: 18
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: "white"
                verticalAlignment: Text.AlignVCenter
                leftPadding: parent.indicator.width + parent.spacing
            }
            checked: donnees.onOffNmea
            onToggled: donnees.filtreNmea(checked)
        }
        BoutonTexte {
            objectName: "btnPause"; implicitHeight: 64
            texte: donnees.autoScroll ? "Pause" : "Reprendre"
            onAppuiCourt: donnees.onPause()
        }
        TextField {
            objectName: "inputFieldCommande"
            Layout.fillWidth: true
            implicitHeight: 64
            font.pixelSize: 20
            placeholderText: "Commande au récepteur"
            text: donnees.inputFieldCommande
            onTextEdited: donnees.inputFieldCommande = text
        }
        BoutonTexte { objectName: "btnEnvoiCommande"; texte: "Envoyer"; implicitHeight: 64; onAppuiCourt: donnees.envoiCmds() }
    }
}
