import QtQuick
import Tarnis.Champs

// The boundaries-and-tasks container: two tabs over one page frame. The recording controls
// stay on the work screen while the container is closed.
Item {
    id: conteneur
    objectName: "CanvasLimitesEtTaches"
    property PageLimitesEtTaches page: PageLimitesEtTaches {}
    anchors.fill: parent

    Rectangle {
        objectName: "CanvasOnglets"
        anchors.fill: parent
        visible: conteneur.page.visible
        color: "#263238"
        MouseArea { anchors.fill: parent }

        BoutonChamp {
            objectName: "btnRetour"
            texte: "Retour"
            couleur: "#455a64"
            x: 16; y: 16
            onAppuiCourt: conteneur.page.DesactiveCanvas()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 16
            BoutonChamp {
                objectName: "btnLimites"
                texte: "Limites"
                couleur: conteneur.page.onglet === "CanvasLimites" ? Qt.rgba(0.549, 0.549, 0.549, 1) : Qt.rgba(0, 0, 0, 0.706)
                onAppuiCourt: conteneur.page.ActiveCanvasLimites()
            }
            BoutonChamp {
                objectName: "btnTaches"
                texte: "Tâches"
                couleur: conteneur.page.onglet === "CanvasGestionTaches" ? Qt.rgba(0.549, 0.549, 0.549, 1) : Qt.rgba(0, 0, 0, 0.706)
                onAppuiCourt: conteneur.page.ActiveCanvasTaches()
            }
        }
        Item {
            objectName: "Onglets"
            x: 0; y: 96
            width: parent.width
            height: parent.height - 96
            CanvasLimites { page: conteneur.page; visible: conteneur.page.onglet === "CanvasLimites" }
            CanvasGestionTaches { page: conteneur.page; visible: conteneur.page.onglet === "CanvasGestionTaches" }
        }
    }

    // Recording controls over the work screen.
    Rectangle {
        objectName: "GroupeEnregistrement"
        visible: conteneur.page.enregistrement
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 16
        width: boutons.width + 32
        height: boutons.height + 32
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.6)
        Row {
            id: boutons
            anchors.centerIn: parent
            spacing: 16
            BoutonChamp {
                objectName: "btnLimiteGauche"
                texte: conteneur.page.coteDroite ? "Gauche" : "● Gauche"
                couleur: "#1565c0"
                onAppuiCourt: conteneur.page.OnClickLimiteGauche()
            }
            BoutonChamp {
                objectName: "btnPlay"
                texte: conteneur.page.playPause ? "Pause" : "Reprendre"
                onAppuiCourt: conteneur.page.OnClickPlayPause()
            }
            BoutonChamp { objectName: "btnValider"; texte: "Enregistrer"; onAppuiCourt: conteneur.page.OnClickStop() }
            BoutonChamp { objectName: "btnStop"; texte: "Annuler"; couleur: "#c62828"; onAppuiCourt: conteneur.page.OnClickAnnukler() }
            BoutonChamp {
                objectName: "btnLimiteDroite"
                texte: conteneur.page.coteDroite ? "Droite ●" : "Droite"
                couleur: "#1565c0"
                onAppuiCourt: conteneur.page.OnClickLimiteDroite()
            }
        }
    }
    Rectangle {
        objectName: "AnimTextSurface"
        visible: conteneur.page.panneauSurface
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 320
        height: 96
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.6)
        Text {
            objectName: "textSurface"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: conteneur.page.textSurface.replace("\r\n", "\n")
            color: "white"
            font.pixelSize: 22
        }
    }
}
