import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Vehicules

// The vehicles and implements menu: two tabs, each a list of stored records, the details of the
// tapped one and its actions. Fills its slot; "Retour" hides it.
Item {
    id: racine
    property PageVehiculesEtOutils page: PageVehiculesEtOutils {}
    anchors.fill: parent
    visible: page.visible

    // Tapping a switch breaks its binding; put it back on the page's state.
    function relier(interrupteur, lecture) {
        interrupteur.checked = Qt.binding(lecture)
    }

    // The slot hidden by another route (another menu entry): the tabs stop as on "Retour".
    Connections {
        target: racine.parent
        function onVisibleChanged() {
            if (!racine.parent.visible && racine.page.visible)
                racine.page.desactiveCanvas()
        }
    }

    Rectangle { anchors.fill: parent; color: "#202428" }
    MouseArea { anchors.fill: parent } // nothing underneath takes the touches

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Button {
                objectName: "btnRetour"
                text: "Retour"
                font.pixelSize: 20
                Layout.preferredWidth: 140
                Layout.preferredHeight: 64
                onClicked: racine.page.desactiveCanvas()
            }
            Label {
                text: "Véhicules et outils"
                color: "white"
                font.pixelSize: 28
                Layout.fillWidth: true
            }
            Repeater {
                model: [
                    { nom: "CanvasVehicules", texte: "Véhicules" },
                    { nom: "CanvasOutils", texte: "Outils" }
                ]
                Button {
                    required property var modelData
                    objectName: modelData.nom === "CanvasVehicules" ? "btnOngletVehicules" : "btnOngletOutils"
                    text: modelData.texte
                    font.pixelSize: 20
                    visible: modelData.nom === "CanvasVehicules" ? racine.page.boutonOngletVehicules : racine.page.boutonOngletOutils
                    Layout.preferredWidth: 180
                    Layout.preferredHeight: 64
                    background: Rectangle {
                        radius: 8
                        color: modelData.nom === "CanvasVehicules" ? racine.page.couleurOngletVehicules : racine.page.couleurOngletOutils
                        border.color: "#888"
                    }
                    contentItem: Text { text: parent.text; color: "white"; font: parent.font; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    onClicked: racine.page.activeMenuOnglet(modelData.nom)
                }
            }
        }

        // --- Vehicles tab ---
        RowLayout {
            objectName: "CanvasVehicules"
            visible: racine.page.onglet === "CanvasVehicules"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            ListView {
                id: listeVehicules
                objectName: "listeVehicules"
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                clip: true
                spacing: 4
                model: racine.page.vehicules
                delegate: Rectangle {
                    objectName: "ScrollViewSelectVehicule" + index
                    width: listeVehicules.width
                    height: 72
                    radius: 6
                    color: racine.page.surbrillanceVehicule === index ? Qt.rgba(0.8, 0.8, 0.8, 1) : "transparent"
                    border.color: "#556"
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.marque + " " + modelData.modele
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        Image {
                            objectName: "Image"
                            source: modelData.image !== "" ? "qrc:/" + modelData.image : ""
                            Layout.preferredWidth: 64
                            Layout.preferredHeight: 56
                            fillMode: Image.PreserveAspectFit
                        }
                        Label { objectName: "TextMarque"; text: modelData.marque; font.pixelSize: 20; color: racine.page.surbrillanceVehicule === index ? "black" : "white"; Layout.fillWidth: true }
                        Label { objectName: "TextModele"; text: modelData.modele; font.pixelSize: 20; color: racine.page.surbrillanceVehicule === index ? "black" : "white"; Layout.fillWidth: true }
                        Label { objectName: "TextEtat"; text: racine.page.ligneActiveVehicule === index ? "ACTIF" : ""; color: "#2e7d32"; font.pixelSize: 18; font.bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: racine.page.clicLigneVehicule(index) }
                }
            }

            ColumnLayout {
                objectName: "detailsVehicule"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8
                Image {
                    objectName: "imageVehicule"
                    source: racine.page.imageVehicule !== "" ? "qrc:/" + racine.page.imageVehicule : ""
                    Layout.preferredHeight: 120
                    Layout.fillWidth: true
                    fillMode: Image.PreserveAspectFit
                }
                Label { objectName: "textMarque"; text: racine.page.textMarque; color: "white"; font.pixelSize: 22 }
                Label { objectName: "textModele"; text: racine.page.textModele; color: "white"; font.pixelSize: 22 }
                Label { objectName: "textProtocole"; text: racine.page.textProtocole; color: "white"; font.pixelSize: 22 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 16
                    Repeater {
                        model: ["Marque", "Modèle", "Protocole de guidage", "Résumé"]
                        Button {
                            required property var modelData
                            required property int index
                            objectName: "btnRaccourciVehicule" + index
                            text: modelData
                            font.pixelSize: 18
                            height: 64
                            enabled: racine.page.modificationVehicule
                            onClicked: racine.page.raccourciVehicule(index)
                        }
                    }
                    Button {
                        objectName: "btnModifierVehicule"
                        text: "Modifier"
                        font.pixelSize: 18
                        height: 64
                        enabled: racine.page.modificationVehicule
                        onClicked: racine.page.modifierVehicule()
                    }
                }
                Interrupteur {
                    id: interrupteurExterne
                    objectName: "toggleEngagementExterne"
                    text: "Bouton d'engagement externe"
                    enabled: racine.page.modificationVehicule
                    checked: racine.page.engagementExterne
                    onToggled: {
                        racine.page.toggleEngagementExterne(checked)
                        racine.relier(interrupteurExterne, function() { return racine.page.engagementExterne })
                    }
                }
                Interrupteur {
                    id: interrupteurEngagerDesengager
                    objectName: "toggleEngagerDesengager"
                    text: "Engager et désengager"
                    visible: racine.page.modesVisibles
                    checked: racine.page.engagerDesengager
                    onToggled: {
                        racine.page.toggleEngagerDesengager(checked)
                        racine.relier(interrupteurEngagerDesengager, function() { return racine.page.engagerDesengager })
                    }
                }
                Interrupteur {
                    id: interrupteurEngagerSeulement
                    objectName: "toggleEngagerSeulement"
                    text: "Engager seulement"
                    visible: racine.page.modesVisibles
                    checked: racine.page.engagerSeulement
                    onToggled: {
                        racine.page.toggleEngagerSeulement(checked)
                        racine.relier(interrupteurEngagerSeulement, function() { return racine.page.engagerSeulement })
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }

        // --- Implements tab ---
        RowLayout {
            objectName: "CanvasOutils"
            visible: racine.page.onglet === "CanvasOutils"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            ListView {
                id: listeOutils
                objectName: "listeOutils"
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                clip: true
                spacing: 4
                model: racine.page.outils
                delegate: Rectangle {
                    objectName: "ScrollViewOutils" + index
                    width: listeOutils.width
                    height: 72
                    radius: 6
                    color: racine.page.surbrillanceOutil === index ? Qt.rgba(0.8, 0.8, 0.8, 1) : "transparent"
                    border.color: "#556"
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.nom
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        property color couleurTexte: racine.page.surbrillanceOutil === index ? "black" : "white"
                        Image {
                            objectName: "Image"
                            source: modelData.image !== "" ? "qrc:/" + modelData.image : ""
                            Layout.preferredWidth: 64
                            Layout.preferredHeight: 56
                            fillMode: Image.PreserveAspectFit
                        }
                        Label { objectName: "TextNom"; text: modelData.nom; font.pixelSize: 20; color: parent.couleurTexte; Layout.fillWidth: true }
                        Label { objectName: "TextProtocole"; text: modelData.protocole; font.pixelSize: 18; color: parent.couleurTexte }
                        Label { objectName: "TextNbSection"; text: modelData.nbSection; font.pixelSize: 18; color: parent.couleurTexte }
                        Label { objectName: "TextEtat"; text: racine.page.ligneActiveOutil === index ? "ACTIF" : ""; color: "#2e7d32"; font.pixelSize: 18; font.bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: racine.page.clicLigneOutil(index) }
                }
            }

            // The details scroll when they outgrow the page, so the actions stay at the bottom.
            Flickable {
                id: defilementOutil
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: detailsOutil.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator { active: defilementOutil.contentHeight > defilementOutil.height }
            ColumnLayout {
                id: detailsOutil
                objectName: "detailsOutil"
                width: defilementOutil.width
                spacing: 4
                Image {
                    objectName: "imageOutil"
                    source: racine.page.imageOutil !== "" ? "qrc:/" + racine.page.imageOutil : ""
                    visible: source != ""
                    Layout.preferredHeight: 80
                    Layout.fillWidth: true
                    fillMode: Image.PreserveAspectFit
                }
                Repeater {
                    model: 11
                    Label {
                        required property int index
                        objectName: ["textNom", "textType", "textMarque", "textModele", "textLargeur", "textLargeurTravail",
                                     "textTroncon", "textChevauchement", "textProtocole", "textAnticipationOuverture",
                                     "textAnticipationFermeture"][index]
                        text: racine.page.detailsOutil[index]
                        color: "white"
                        font.pixelSize: index === 0 ? 22 : 17
                    }
                }
                Interrupteur {
                    id: interrupteurPeinture
                    objectName: "togglePeintureAutoAvecAutoguidage"
                    text: "Peinture avec l'autoguidage"
                    enabled: racine.page.modificationOutil
                    checked: racine.page.peintureAvecAutoguidage
                    onToggled: {
                        racine.page.togglePeintureAvecAutoguidage(checked)
                        racine.relier(interrupteurPeinture, function() { return racine.page.peintureAvecAutoguidage })
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 16
                    Repeater {
                        model: ["Type de travail", "Marque et modèle", "Largeur", "Largeur de travail", "Tronçons",
                                "Sections", "Chevauchement", "Protocole", "Anticipation ouverture",
                                "Anticipation fermeture", "Résumé"]
                        Button {
                            required property var modelData
                            required property int index
                            objectName: "btnRaccourciOutil" + index
                            text: modelData
                            font.pixelSize: 16
                            height: 64
                            enabled: racine.page.modificationOutil
                            onClicked: racine.page.raccourciOutil(index)
                        }
                    }
                    Button {
                        objectName: "btnModifierOutil"
                        text: "Modifier"
                        font.pixelSize: 16
                        height: 64
                        enabled: racine.page.modificationOutil
                        onClicked: racine.page.modifierOutil()
                    }
                }
            }
            }
        }

        // Actions of the shown tab, at the bottom.
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            property bool vehicules: racine.page.onglet === "CanvasVehicules"
            Button {
                objectName: "btnAjouter"
                text: "Ajouter"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: parent.vehicules ? racine.page.ajoutVehicule() : racine.page.nouvelOutil()
            }
            Button {
                objectName: "btnSupprimer"
                text: "Supprimer"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: parent.vehicules ? racine.page.supprimerVehicule() : racine.page.supprimerOutil()
            }
            Button {
                objectName: "btnCalibration"
                text: "Calibration"
                font.pixelSize: 20
                visible: parent.vehicules && racine.page.calibrationVisible
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: racine.page.calibration()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "btnValider"
                text: "Valider"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: parent.vehicules ? racine.page.validerVehicule() : racine.page.validerOutil()
            }
        }
    }
}
