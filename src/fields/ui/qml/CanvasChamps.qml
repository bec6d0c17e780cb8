import QtQuick
import QtQuick.Controls
import Tarnis.Champs

// The fields page: the stored fields with their boundary picture and area, and the
// add-or-edit dialog as its last child. Shown and hidden through its page object.
Item {
    id: canvasChamps
    objectName: "CanvasChamps"
    property PageChamps page: PageChamps {}
    // The shell's slot holding the page, hidden when the page and its dialog close.
    property Item emplacement: null
    readonly property bool ouvert: page.visible || page.dialogueVisible
    onOuvertChanged: if (!ouvert && emplacement) emplacement.visible = false
    visible: ouvert
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#263238"
        visible: canvasChamps.page.visible
        MouseArea { anchors.fill: parent }

        BoutonChamp {
            objectName: "btnRetour"
            texte: "Retour"
            couleur: "#455a64"
            x: 16; y: 16
            onAppuiCourt: canvasChamps.page.OnClickRetour(false)
        }
        Text {
            text: "Champs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            color: "white"
            font.pixelSize: 32
        }

        ListView {
            id: liste
            objectName: "transformScrollViewContent"
            x: 16; y: 100
            width: parent.width * 0.55
            height: parent.height - 200
            clip: true
            spacing: 8
            model: canvasChamps.page.lignes
            delegate: LigneListe {
                id: rangee
                objectName: "ScrollViewChamps_" + modelData.nom
                width: liste.width
                nomAccessible: modelData.nom
                surbrillance: modelData.surbrillance
                actif: modelData.actif
                image: modelData.image
                textes: [
                    Text { objectName: "TextNom"; textFormat: Text.PlainText; text: modelData.nom; color: rangee.couleurTexte; font.pixelSize: 24 },
                    Text { objectName: "TextSurface"; textFormat: Text.PlainText; text: modelData.surface; color: rangee.couleurTexteSecondaire; font.pixelSize: 20 }
                ]
                onAppuiCourt: canvasChamps.page.appuyer(index)
            }
        }

        Column {
            x: liste.x + liste.width + 24
            y: 100
            width: parent.width - x - 16
            spacing: 12
            Image {
                objectName: "image"
                width: parent.width
                height: width * 720 / 1280
                fillMode: Image.PreserveAspectFit
                cache: false
                source: canvasChamps.page.image
                Rectangle {
                    anchors.fill: parent
                    visible: canvasChamps.page.image === ""
                    color: "#33691e"
                }
            }
            Text { objectName: "textNom"; textFormat: Text.PlainText; text: canvasChamps.page.textNom; color: "white"; font.pixelSize: 24 }
            Text { objectName: "textSurface"; textFormat: Text.PlainText; text: canvasChamps.page.textSurface; color: "white"; font.pixelSize: 20 }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            BoutonChamp { objectName: "btnAjoutChamp"; texte: "Nouveau"; onAppuiCourt: canvasChamps.page.AffCanvasAjouterChamp() }
            BoutonChamp { objectName: "btnModifierChamp"; texte: "Modifier"; onAppuiCourt: canvasChamps.page.OnModifierChamp() }
            BoutonChamp { objectName: "btnSupprimerChamp"; texte: "Supprimer"; couleur: "#c62828"; onAppuiCourt: canvasChamps.page.supprimer() }
            BoutonChamp { objectName: "btnValider"; texte: "Valider"; onAppuiCourt: canvasChamps.page.OnValiderCklick() }
        }
    }

    CanvasAjChamp { page: canvasChamps.page }
}
