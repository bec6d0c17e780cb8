import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Guidage

// The lines page, tab 0 of the lines/headlands container: the saved lines of the listed kind,
// the new-line buttons and the list actions; the naming dialog draws over it.
Item {
    id: page
    objectName: "CanvasLignesAB"
    anchors.fill: parent
    visible: ModeleLignes.ongletActif === "CanvasLignesAB"

    Rectangle { anchors.fill: parent; color: "#1f272b" }
    MouseArea { anchors.fill: parent }

    Text {
        id: titre
        objectName: "titrePage"
        anchors.top: parent.top
        anchors.topMargin: 100
        anchors.horizontalCenter: parent.horizontalCenter
        text: ModeleLignes.chargerLesLignesDroite ? "Lignes droites" : "Lignes courbes"
        color: "white"
        font.pixelSize: 28
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Only the rows in view exist: the page stays quick with a thousand lines.
    ListView {
        id: liste
        objectName: "transformScrollViewContent"
        anchors.top: titre.bottom
        anchors.topMargin: 16
        anchors.bottom: actions.top
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 1000)
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: ModeleLignes.rangs
        delegate: RangLigne {
            required property int index
            required property var modelData
            width: liste.width
            rang: modelData
            onAppuiCourt: ModeleLignes.appuiRang(index)
        }
        Text {
            visible: liste.count === 0
            text: "Aucune ligne enregistrée"
            color: "#b0bec5"
            font.pixelSize: 20
        }
    }

    Flow {
        id: actions
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 1200)
        spacing: 12
        BoutonLigne { objectName: "btnLigneDroite"; texte: "Ligne droite"; onAppuiCourt: ModeleLignes.nouvelleLigne(0) }
        BoutonLigne { objectName: "btnLigneCourbe"; texte: "Ligne courbe"; onAppuiCourt: ModeleLignes.nouvelleLigne(1) }
        BoutonLigne { objectName: "btnLigneChemin"; texte: "Chemin"; onAppuiCourt: ModeleLignes.nouvelleLigne(2) }
        BoutonLigne { objectName: "btnValiderLigne"; texte: "Valider"; couleur: "#1565c0"; onAppuiCourt: ModeleLignes.valider() }
        BoutonLigne { objectName: "btnModifier"; texte: "Modifier"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.modifier() }
        BoutonLigne { objectName: "btnSauvegarderLigne"; texte: "Sauvegarder"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.sauvegarder() }
        BoutonLigne { objectName: "btnSupprimer"; texte: "Supprimer"; couleur: "#c62828"; onAppuiCourt: ModeleLignes.supprimer() }
    }

    SauvegardeLignes { anchors.fill: parent }
}
