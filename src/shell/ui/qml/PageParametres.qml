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

    // Given by the window: the main screen's frame-rate label, the ground material and its textures.
    property Item textFpsPrincipal: null
    property var materielSol: null
    property var texturesSol: []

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
            BoutonCoque { id: btnMaj; objectName: "btnMaj"; texte: "Mise à jour"; width: parent.width; height: 64 }
            BoutonCoque { id: btnWifi; objectName: "btnWifi"; texte: "Wi-Fi"; width: parent.width; height: 64 }
            BoutonCoque { id: btnGsm; objectName: "btnGsm"; texte: "Réseau mobile"; width: parent.width; height: 64 }
            BoutonCoque { id: btnDateHeure; objectName: "btnDateHeure"; texte: "Date & Heure"; width: parent.width; height: 64 }
            BoutonCoque { id: btnVolume; objectName: "btnVolume"; texte: "Volume"; width: parent.width; height: 64 }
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

            PageQuitter {
                boutonsServices: [btnMaj, btnGsm, btnWifi, btnDateHeure, btnVolume]
                textFpsPrincipal: hote.textFpsPrincipal
            }
            PageApparence {
                material: hote.materielSol
                texture2D: hote.texturesSol
                canvasParametres: hote
            }
            Item { objectName: "CanvasMaj"; anchors.fill: parent; visible: false; PageMaj {} }
            Item { objectName: "CanvasWifi"; property bool actif: false; anchors.fill: parent; visible: false; PageWifi {} }
            Item { objectName: "CanvasGsm"; property bool actif: false; anchors.fill: parent; visible: false; PageGsm {} }
            Item { objectName: "CanvasDateHeure"; property bool actif: false; anchors.fill: parent; visible: false; PageDateHeure {} }
            PageVolume {}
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
