import QtQuick
import Tarnis.Coque

// The side menus at the window's edges, with the lines and tasks shortcuts. The pages of the
// entries are given by the window (`canvas`, `canvasLatGauche`).
AnimationMenuLatScript {
    id: menus
    objectName: "AnimationMenuLat"
    anchors.fill: parent
    btnAffCanvas: [btnRecepteur, btnVehicule, btnOutil, btnLignes, btnParametresMenu]
    btnAffCanvasGauche: [btnMenu, btnTaches, btnSauvegardes, btnSuppressions]
    btnRaccourcieLigne: raccourciLigne
    btnRaccourcieTache: raccourciTache

    Column {
        id: droite
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.rightMargin: 8
        spacing: 16
        BoutonMenu { id: btnRecepteur; objectName: "btnRecepteur"; icone: "recepteur"; texte: "Récepteur" }
        BoutonMenu { id: btnVehicule; objectName: "btnVehicule"; icone: "vehicule"; texte: "Véhicule" }
        BoutonMenu { id: btnOutil; objectName: "btnOutil"; icone: "outil"; texte: "Outil" }
        BoutonMenu { id: btnLignes; objectName: "btnLignes"; icone: "lignes"; texte: "Lignes" }
        BoutonMenu { id: btnParametresMenu; objectName: "btnParametresMenu"; icone: "parametres"; texte: "Paramètres" }
    }

    Column {
        id: gauche
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.leftMargin: 8
        spacing: 16
        BoutonMenu { id: btnMenu; objectName: "btnMenuDemarrage"; icone: "menu"; texte: "Menu" }
        BoutonMenu { id: btnTaches; objectName: "btnTaches"; icone: "taches"; texte: "Tâches" }
        BoutonMenu { id: btnSauvegardes; objectName: "btnSauvegardes"; icone: "sauver"; texte: "Sauver" }
        BoutonMenu { id: btnSuppressions; objectName: "btnSuppressions"; icone: "supprimer"; texte: "Supprimer" }
    }

    // The shortcuts under the left menu, clear of the start menu's band.
    Column {
        anchors.left: parent.left
        anchors.top: gauche.bottom
        anchors.leftMargin: 8
        anchors.topMargin: 40
        spacing: 16
        BoutonMenu { id: raccourciLigne; objectName: "btnRaccourcieLigne"; icone: "lignes"; texte: "Lignes" }
        BoutonMenu { id: raccourciTache; objectName: "btnRaccourcieTache"; icone: "taches"; texte: "Tâches" }
    }
}
