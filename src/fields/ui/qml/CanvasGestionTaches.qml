import QtQuick
import Tarnis.Champs

// The tasks tab: the active field's tasks with their thumbnail and figures; its add-or-rename
// dialog covers the whole container.
Item {
    id: canvasTaches
    objectName: "CanvasGestionTaches"
    property PageLimitesEtTaches page
    anchors.fill: parent

    ListView {
        id: liste
        objectName: "transformScrollViewContent"
        x: 16; y: 8
        width: parent.width * 0.5
        height: parent.height - 110
        clip: true
        spacing: 8
        model: canvasTaches.page ? canvasTaches.page.lignesTaches : []
        delegate: LigneListe {
            id: rangee
            objectName: "ScrollViewTaches_" + modelData.nom
            width: liste.width
            nomAccessible: modelData.nom
            surbrillance: modelData.surbrillance
            actif: modelData.actif
            image: modelData.image
            textes: [
                Text { objectName: "TextNom"; textFormat: Text.PlainText; text: modelData.nom; color: rangee.couleurTexte; font.pixelSize: 24 },
                Text { objectName: "TextDate"; textFormat: Text.PlainText; text: modelData.date.replace("\r\n", " "); color: rangee.couleurTexteSecondaire; font.pixelSize: 18 }
            ]
            onAppuiCourt: canvasTaches.page.appuyerTache(index)
        }
    }
    Column {
        x: liste.x + liste.width + 24
        y: 8
        width: parent.width - x - 16
        spacing: 6
        Image {
            objectName: "imageChamp"
            width: parent.width
            height: width * 720 / 1280
            fillMode: Image.PreserveAspectFit
            cache: false
            source: canvasTaches.page ? canvasTaches.page.imageChamp : ""
            Rectangle {
                anchors.fill: parent
                visible: parent.source == ""
                color: "#33691e"
            }
        }
        Text { objectName: "textNomTache"; textFormat: Text.PlainText; text: canvasTaches.page ? canvasTaches.page.textNomTache : ""; color: "white"; font.pixelSize: 24 }
        Text { objectName: "textDebutTache"; textFormat: Text.PlainText; text: canvasTaches.page ? canvasTaches.page.textDebutTache.replace("\r\n", " ") : ""; color: "white"; font.pixelSize: 18 }
        Text { objectName: "textSurfaceTravaille"; textFormat: Text.PlainText; text: canvasTaches.page ? "Travaillé : " + canvasTaches.page.textSurfaceTravaille + " Ha" : ""; color: "white"; font.pixelSize: 20 }
        Text { objectName: "textSurfaceTotalTache"; textFormat: Text.PlainText; text: canvasTaches.page ? "Champ : " + canvasTaches.page.textSurfaceTotalTache : ""; color: "white"; font.pixelSize: 20 }
        Text { objectName: "textPourcentageTravail"; textFormat: Text.PlainText; text: canvasTaches.page ? canvasTaches.page.textPourcentageTravail : ""; color: "#69f0ae"; font.pixelSize: 32; font.bold: true }
        Text { objectName: "textTempsTotalTache"; textFormat: Text.PlainText; text: canvasTaches.page ? "Temps : " + canvasTaches.page.textTempsTotalTache : ""; color: "white"; font.pixelSize: 18 }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        BoutonChamp { objectName: "btnNouveauTravail"; texte: "Nouvelle"; onAppuiCourt: canvasTaches.page.OnNouveauTravailClick() }
        BoutonChamp { objectName: "btnModifier"; texte: "Renommer"; onAppuiCourt: canvasTaches.page.OnClickModifierTache() }
        BoutonChamp { objectName: "btnSauvegarderTravail"; texte: "Écraser"; couleur: "#ef6c00"; onAppuiCourt: canvasTaches.page.OnEcraserTravail(false) }
        BoutonChamp { objectName: "btnSupprimer"; texte: "Supprimer"; couleur: "#c62828"; onAppuiCourt: canvasTaches.page.OnSupprimerTravail() }
        BoutonChamp { objectName: "btnValider"; texte: "Valider"; onAppuiCourt: canvasTaches.page.OnValiderClick() }
    }
}
