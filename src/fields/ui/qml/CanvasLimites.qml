import QtQuick
import Tarnis.Champs

// The boundaries tab: the field's boundary row, its picture and the boundary buttons.
Item {
    id: canvasLimites
    objectName: "CanvasLimites"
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
        model: canvasLimites.page ? canvasLimites.page.lignesLimites : []
        delegate: LigneListe {
            objectName: "ScrollViewLimites" + index
            width: liste.width
            nomAccessible: modelData.surface
            surbrillance: modelData.surbrillance
            actif: modelData.actif
            image: modelData.image
            textes: [
                Text { objectName: "TextSurface"; textFormat: Text.PlainText; text: modelData.surface; color: "white"; font.pixelSize: 24 },
                Text { objectName: "TextCote"; textFormat: Text.PlainText; text: modelData.cote; color: "#cfd8dc"; font.pixelSize: 20 }
            ]
            onAppuiCourt: canvasLimites.page.appuyerLimite(index)
        }
    }
    Image {
        objectName: "image"
        x: liste.x + liste.width + 24
        y: 8
        width: parent.width - x - 16
        height: width * 720 / 1280
        fillMode: Image.PreserveAspectFit
        cache: false
        source: canvasLimites.page ? canvasLimites.page.imageLimite : ""
        Rectangle {
            anchors.fill: parent
            visible: parent.source == ""
            color: "#33691e"
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        BoutonChamp { objectName: "btnAjoutLimite"; texte: "Nouvelle"; onAppuiCourt: canvasLimites.page.OnClickAjoutLimite() }
        BoutonChamp { objectName: "btnChargerLimite"; texte: "Charger"; onAppuiCourt: canvasLimites.page.OnClickChargerLimite() }
        BoutonChamp { objectName: "btnDesactiverLimite"; texte: "Désactiver"; couleur: "#455a64"; onAppuiCourt: canvasLimites.page.OnClickDesactiverLimite() }
        BoutonChamp { objectName: "btnSupprimerLimite"; texte: "Supprimer"; couleur: "#c62828"; onAppuiCourt: canvasLimites.page.OnClickSupprimerLimite() }
    }
}
