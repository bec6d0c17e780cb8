import QtQuick
import Tarnis.Champs

// The boundary recording's controls and live area over the work screen, shown while a
// recording runs (the boundaries page itself is closed then).
Item {
    id: enregistrement
    objectName: "EnregistrementLimite"
    property PageLimitesEtTaches page: PageLimitesEtTaches {}
    anchors.fill: parent

    // Recording controls over the work screen.
    Rectangle {
        objectName: "GroupeEnregistrement"
        visible: enregistrement.page.enregistrement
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
                texte: enregistrement.page.coteDroite ? "Gauche" : "● Gauche"
                couleur: "#1565c0"
                onAppuiCourt: enregistrement.page.OnClickLimiteGauche()
            }
            BoutonChamp {
                objectName: "btnPlay"
                texte: enregistrement.page.playPause ? "Pause" : "Reprendre"
                onAppuiCourt: enregistrement.page.OnClickPlayPause()
            }
            BoutonChamp { objectName: "btnValider"; texte: "Enregistrer"; onAppuiCourt: enregistrement.page.OnClickStop() }
            BoutonChamp { objectName: "btnStop"; texte: "Annuler"; couleur: "#c62828"; onAppuiCourt: enregistrement.page.OnClickAnnukler() }
            BoutonChamp {
                objectName: "btnLimiteDroite"
                texte: enregistrement.page.coteDroite ? "Droite ●" : "Droite"
                couleur: "#1565c0"
                onAppuiCourt: enregistrement.page.OnClickLimiteDroite()
            }
        }
    }
    Rectangle {
        objectName: "AnimTextSurface"
        visible: enregistrement.page.panneauSurface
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
            text: enregistrement.page.textSurface.replace("\r\n", "\n")
            color: "white"
            font.pixelSize: 22
        }
    }
}
