import QtQuick
import Tarnis.Services

// The mobile-network page, in the settings slot "CanvasGsm" (whose `actif` drives the page).
// Its form sits in "PartieDroit/Canvas", a direct child of the slot, which the host closes.
Item {
    id: racine
    anchors.fill: parent
    property bool actif: parent !== null && parent.actif === true
    property alias page: gsm

    CanvasGsm {
        id: gsm
        actif: racine.actif
        nombreImages: 5
        onChangement: formulaire.visible = gsm.formulaireVisible
    }

    Column {
        id: etat
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        width: 300
        spacing: 10
        Text { objectName: "labelOperateur"; textFormat: Text.PlainText; text: gsm.labelOperateur; color: "white"; font.pixelSize: 20 }
        Text { objectName: "labelEtatSim"; textFormat: Text.PlainText; text: gsm.labelEtatSim; color: "white"; font.pixelSize: 20 }
        Text { objectName: "labelTypeReseau"; textFormat: Text.PlainText; text: gsm.labelTypeReseau; color: "white"; font.pixelSize: 20 }
        Row {
            objectName: "imageSignal"
            spacing: 4
            height: 48
            Accessible.role: Accessible.Indicator
            Accessible.name: "Signal " + (gsm.indexSignal + 1) + " sur 5"
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: 12
                    height: 8 + index * 9
                    anchors.bottom: parent.bottom
                    color: index <= gsm.indexSignal ? "#81c784" : "#37474f"
                }
            }
        }
        BoutonService {
            objectName: "btnDonneesMobile"
            texte: gsm.donneesMobileActive ? "Données mobiles : activées" : "Données mobiles : désactivées"
            couleur: gsm.donneesMobileActive ? "#2e7d32" : "#616161"
            width: parent.width
            interactable: gsm.donneesInteractable
            onAppuiCourt: gsm.DonneesMobile()
        }
    }

    Item {
        objectName: "PartieDroit"
        parent: racine.parent
        anchors.fill: parent
        anchors.leftMargin: 330

        ListView {
            id: liste
            objectName: "listeApn"
            anchors.fill: parent
            anchors.bottomMargin: 96
            clip: true
            spacing: 6
            model: gsm.lignes
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: liste.width
                height: 80
                radius: 8
                color: index === gsm.surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
                border.color: "#546e7a"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.nom + " (" + modelData.apn + ")"
                Text {
                    objectName: "TextListeApn"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.StyledText
                    text: modelData.texte
                    color: index === gsm.surbrillance ? "black" : "white"
                    font.pixelSize: 20
                }
                Text {
                    objectName: "TextEtat"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: index === gsm.marque ? "ACTIF" : ""
                    color: "#2e7d32"
                    font.pixelSize: 20
                    font.bold: true
                }
                MouseArea { anchors.fill: parent; onClicked: gsm.ClicLigne(index) }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            spacing: 8
            BoutonService { objectName: "btnScannerApn"; width: 124; texte: "Actualiser"; onAppuiCourt: gsm.DemandeListe() }
            BoutonService { objectName: "btnAjouterApn"; width: 124; texte: "Ajouter"; onAppuiCourt: gsm.Ajouter() }
            BoutonService { objectName: "btnModifierApn"; width: 124; texte: "Modifier"; onAppuiCourt: gsm.Modifier() }
            BoutonService { objectName: "btnSupprimerApn"; width: 124; texte: "Supprimer"; onAppuiCourt: gsm.Supprimer() }
            BoutonService { objectName: "btnValider"; width: 124; texte: "Activer"; onAppuiCourt: gsm.Selectionner() }
        }

        Item {
            objectName: "Canvas"
            anchors.fill: parent

            Rectangle {
                id: formulaire
                objectName: "FormulaireApn"
                anchors.fill: parent
                color: "#263238"
                visible: false
                onVisibleChanged: if (!visible && gsm.formulaireVisible) gsm.FermerPanneaux()

                Text {
                    objectName: "labelTitreAjoutModifApn"
                    text: gsm.titreFormulaire
                    color: "white"
                    font.pixelSize: 24
                    x: 12; y: 8
                }
                Grid {
                    x: 12; y: 48
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 8
                    Champ { objectName: "inputNom"; label: "Nom"; width: 300; text: gsm.inputNom; onEdite: (t) => gsm.inputNom = t }
                    Champ { objectName: "inputApn"; label: "APN"; width: 300; text: gsm.inputApn; onEdite: (t) => gsm.inputApn = t }
                    Champ { objectName: "inputUser"; label: "Utilisateur"; width: 300; visible: gsm.avancesVisibles; text: gsm.inputUser; onEdite: (t) => gsm.inputUser = t }
                    Champ { objectName: "inputMdp"; label: "Mot de passe"; width: 300; visible: gsm.avancesVisibles; echoMode: TextInput.Password; text: gsm.inputMdp; onEdite: (t) => gsm.inputMdp = t }
                    Champ { objectName: "inputMcc"; label: "MCC"; width: 300; visible: gsm.avancesVisibles; text: gsm.inputMcc; onEdite: (t) => gsm.inputMcc = t }
                    Champ { objectName: "inputMnc"; label: "MNC"; width: 300; visible: gsm.avancesVisibles; text: gsm.inputMnc; onEdite: (t) => gsm.inputMnc = t }
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.margins: 12
                    spacing: 12
                    BoutonService { objectName: "btnParametreAvancer"; texte: gsm.labelParamAvancer; width: 220; onAppuiCourt: gsm.BasculerAvances() }
                    BoutonService { objectName: "btnValiderAjoutModifApn"; texte: "OK"; width: 150; onAppuiCourt: gsm.ValiderFormulaire() }
                    BoutonService { objectName: "btnAnnulerAjoutModifApn"; texte: "Annuler"; width: 150; onAppuiCourt: gsm.AnnulerFormulaire() }
                }
            }
        }
    }

    Chargement { objectName: "loadingPanel"; visible: gsm.chargementVisible }
}
