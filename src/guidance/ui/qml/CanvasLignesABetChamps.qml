import QtQuick
import QtQuick.Layouts
import Tarnis.Guidage

// The lines/headlands tab container's bar: back button, the two list tabs and the headlands
// tab. Place it in the container's slot after its "Canvas" node; it keeps the slot's `visible`
// and the container's state in step.
Rectangle {
    id: barre
    objectName: "barreLignesABetChamps"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: 88
    color: "#263238"

    readonly property color couleurInactive: Qt.rgba(0, 0, 0, 0.7058824)
    readonly property color couleurSelection: Qt.rgba(0.54901963, 0.54901963, 0.54901963, 1)

    Connections {
        target: ModeleLignes
        function onChangement() {
            if (barre.parent && barre.parent.visible !== ModeleLignes.ongletsVisible)
                barre.parent.visible = ModeleLignes.ongletsVisible
        }
    }
    Connections {
        target: barre.parent
        function onVisibleChanged() { ModeleLignes.ongletsVisible = barre.parent.visible }
    }

    BoutonLigne {
        objectName: "btnRetour"
        texte: "Retour"
        couleur: "#455a64"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        onAppuiCourt: ModeleLignes.fermerOnglets()
    }
    RowLayout {
        anchors.centerIn: parent
        spacing: 12
        BoutonLigne {
            objectName: "btnLigneDroite"
            texte: "Lignes droites"
            couleur: ModeleLignes.boutonOnglet === 0 ? barre.couleurSelection : barre.couleurInactive
            onAppuiCourt: ModeleLignes.ongletLignes(true)
        }
        BoutonLigne {
            objectName: "btnLigneCourbe"
            texte: "Lignes courbes"
            couleur: ModeleLignes.boutonOnglet === 1 ? barre.couleurSelection : barre.couleurInactive
            onAppuiCourt: ModeleLignes.ongletLignes(false)
        }
        BoutonLigne {
            objectName: "btnTourniere"
            texte: "Tournières"
            visible: ModeleLignes.btnTourniereVisible
            couleur: ModeleLignes.boutonOnglet === 2 ? barre.couleurSelection : barre.couleurInactive
            onAppuiCourt: ModeleLignes.ongletTourniere()
        }
    }
}
