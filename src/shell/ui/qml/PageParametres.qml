import QtQuick
import Tarnis.Coque
import Tarnis.Services

// The settings host "CanvasParam": a column of page buttons and the page container, whose
// children are the settings pages' slots, by their scene names. A page plugs in as the child of
// its slot (filling it); the WiFi, GSM, date-time and volume slots also carry `actif`, set by the
// host while their page is shown (polling, volume read).
CanvasParametres {
    id: hote
    objectName: "CanvasParam"
    anchors.fill: parent
    visible: false
    conteneur: conteneur
    titrePage: cadre.titre
    parametresAvance: avance

    property alias boutonsServices: colonne

    CadrePage {
        id: cadre
        titre.text: "Menu paramètres"

        Column {
            id: colonne
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16
            width: 240
            spacing: 12
            BoutonCoque { objectName: "btnApparence"; texte: "Apparence"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnMaj"; texte: "Mise à jour"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnWifi"; texte: "Wi-Fi"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnGsm"; texte: "Réseau mobile"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnDateHeure"; texte: "Date & Heure"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnVolume"; texte: "Volume"; width: parent.width; height: 64 }
            BoutonCoque { objectName: "btnAvance"; texte: "Avancé"; width: parent.width; height: 64; couleur: "#4e342e" }
        }

        Item {
            id: conteneur
            objectName: "ConteneurParametres"
            anchors.left: colonne.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 16

            Item { objectName: "CanvasQuitter"; anchors.fill: parent; visible: false }
            Item { objectName: "CanvasApparence"; anchors.fill: parent; visible: false }
            Item { objectName: "CanvasMaj"; anchors.fill: parent; visible: false; PageMaj {} }
            Item { objectName: "CanvasWifi"; property bool actif: false; anchors.fill: parent; visible: false; PageWifi {} }
            Item { objectName: "CanvasGsm"; property bool actif: false; anchors.fill: parent; visible: false; PageGsm {} }
            Item { objectName: "CanvasDateHeure"; property bool actif: false; anchors.fill: parent; visible: false; PageDateHeure {} }
            Item { objectName: "CanvasVolume"; property bool actif: false; anchors.fill: parent; visible: false }
            Item { objectName: "CanvasAPropos"; anchors.fill: parent; visible: false; PageAPropos {} }
        }
    }

    // The back buttons sit in the same corner on every page.
    BoutonCoque {
        objectName: "btnRetour"
        texte: "Retour"
        x: 12; y: 8; width: 140; height: 72
    }
    BoutonCoque {
        objectName: "btnMenu"
        texte: "Menu"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8; width: 140; height: 72
        visible: false
    }

    PageParametresAvance {
        id: avance
    }
}
