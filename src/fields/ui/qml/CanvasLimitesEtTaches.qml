import QtQuick
import Tarnis.Champs

// The boundaries-and-tasks container: two tabs over one page frame.
Item {
    id: conteneur
    objectName: "PageLimitesEtTaches"
    property PageLimitesEtTaches page: PageLimitesEtTaches {}
    // The shell's slot holding the container, hidden when the container closes.
    property Item emplacement: null
    readonly property bool ouvert: page.visible
    onOuvertChanged: if (!ouvert && emplacement) emplacement.visible = false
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
        // Over the tabs and their header: the dialog brings its own back button.
        CanvasAjoutTache { page: conteneur.page }
    }
}
