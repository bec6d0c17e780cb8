import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick3D
import Tarnis.Vehicules

// One wizard over the vehicles and implements page: the title at the top with "Précédent" in
// the back button's place, the page's choices, fields, side buttons, slider or summary in the
// middle, the preview and the measurement banner, and the actions at the bottom.
Item {
    id: racine
    property alias assistant: modele.assistant
    property PageAssistant page: PageAssistant { id: modele }
    // The main scene and its vehicle node for the preview; none: the preview's own tractor.
    property Node sceneImportee: null
    property Node noeudVehicule: null
    anchors.fill: parent
    visible: modele.ouvert

    // The slot hidden by another route (another menu entry) leaves the wizard unsaved.
    Connections {
        target: racine.parent
        function onVisibleChanged() {
            if (!racine.parent.visible && modele.ouvert)
                modele.annuler()
        }
    }

    // The fields as rows that outlive a change of their number (the section rows), so the
    // field being typed in keeps its focus; a new page starts them afresh.
    ListModel { id: modeleChamps }
    property int pageChamps: -1
    function synchroniserChamps() {
        var c = modele.champs
        if (modele.page !== pageChamps || !modele.ouvert) {
            modeleChamps.clear()
            pageChamps = modele.ouvert ? modele.page : -1
        }
        while (modeleChamps.count > c.length)
            modeleChamps.remove(modeleChamps.count - 1)
        for (var i = 0; i < c.length; ++i) {
            if (i < modeleChamps.count)
                modeleChamps.set(i, { libelle: c[i].libelle, texte: c[i].texte })
            else
                modeleChamps.append({ libelle: c[i].libelle, texte: c[i].texte })
        }
    }
    Connections {
        target: modele
        function onChangement() { racine.synchroniserChamps() }
    }

    Rectangle { anchors.fill: parent; color: "#1c2024" }
    MouseArea { anchors.fill: parent } // the list page underneath takes no touches

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Button {
                objectName: "btnPrecedent"
                text: "Précédent"
                font.pixelSize: 20
                Layout.preferredWidth: 160
                Layout.preferredHeight: 64
                onClicked: modele.precedent()
            }
            Label {
                objectName: "textTitre"
                text: modele.titre
                color: "white"
                font.pixelSize: 28
                Layout.fillWidth: true
            }
        }

        Label {
            objectName: "titrePage"
            visible: modele.titrePage !== ""
            text: modele.titrePage
            color: "white"
            font.pixelSize: 22
        }

        Rectangle {
            objectName: "objetMessageAvertissement"
            visible: modele.banniere
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: "#8a6d00"
            radius: 6
            Label {
                anchors.centerIn: parent
                text: modele.texteBanniere
                color: "white"
                font.pixelSize: 18
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            // The page's own content.
            Flickable {
                id: defilement
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: contenu.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: contenu
                    width: defilement.width
                    spacing: 12

                    GridLayout {
                        objectName: "grille"
                        columns: Math.max(1, modele.choixParLigne)
                        columnSpacing: 12
                        rowSpacing: 12
                        Repeater {
                            model: modele.choix.length
                            Button {
                                id: bouton
                                required property int index
                                readonly property var donnees: modele.choix[index] || ({})
                                objectName: "choix" + index
                                Accessible.name: donnees.libelle !== "" ? donnees.libelle : "Choix " + (index + 1)
                                text: donnees.libelle
                                enabled: donnees.actif === true
                                font.pixelSize: 18
                                Layout.preferredWidth: modele.choixParLigne === 2 ? 300 : 200
                                Layout.preferredHeight: 160
                                checkable: false
                                highlighted: donnees.marque === true
                                contentItem: Column {
                                    spacing: 6
                                    Image {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 120; height: 100
                                        fillMode: Image.PreserveAspectFit
                                        source: bouton.donnees.image ? "qrc:/" + bouton.donnees.image : ""
                                        opacity: bouton.donnees.grise ? 0.5 : 1.0
                                    }
                                    Label {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: bouton.donnees.libelle || ""
                                        color: "white"
                                        font.pixelSize: 18
                                    }
                                }
                                background: Rectangle {
                                    radius: 8
                                    color: bouton.enabled ? "#2e353c" : "#23282d"
                                    border.width: bouton.donnees.marque ? 4 : 1
                                    border.color: bouton.donnees.marque ? "#4fc3f7" : "#555"
                                }
                                onClicked: modele.choisir(index)
                            }
                        }
                    }

                    Repeater {
                        model: modeleChamps
                        RowLayout {
                            id: ligneChamp
                            required property int index
                            required property string libelle
                            required property string texte
                            readonly property var donnees: ({ libelle: libelle, texte: texte })
                            spacing: 12
                            Label {
                                text: ligneChamp.donnees.libelle || ""
                                color: "white"
                                font.pixelSize: 18
                                Layout.preferredWidth: 340
                            }
                            TextField {
                                objectName: "champ" + ligneChamp.index
                                Accessible.name: ligneChamp.donnees.libelle || ""
                                text: ligneChamp.donnees.texte || ""
                                font.pixelSize: 20
                                Layout.preferredWidth: 260
                                Layout.preferredHeight: 64
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                // Only what the driver types runs the handlers.
                                onTextEdited: modele.champModifie(ligneChamp.index, text)
                                onEditingFinished: modele.champTermine(ligneChamp.index, text)
                            }
                        }
                    }

                    RowLayout {
                        spacing: 12
                        visible: modele.boutonsCote.length > 0
                        Repeater {
                            model: modele.boutonsCote.length
                            Button {
                                id: cote
                                required property int index
                                readonly property var donnees: modele.boutonsCote[index] || ({})
                                objectName: "cote" + index
                                text: donnees.libelle || ""
                                enabled: donnees.actif === true
                                font.pixelSize: 20
                                palette.buttonText: enabled ? "white" : "#888888"
                                Layout.preferredWidth: 160
                                Layout.preferredHeight: 64
                                background: Rectangle {
                                    radius: 8
                                    color: cote.enabled ? "#2e353c" : "#23282d"
                                    border.width: cote.donnees.marque ? 4 : 1
                                    border.color: cote.donnees.marque ? "#4fc3f7" : "#555"
                                }
                                onClicked: modele.boutonCote(index)
                            }
                        }
                    }

                    RowLayout {
                        visible: modele.curseur
                        spacing: 16
                        Slider {
                            objectName: "sliderChevauchement"
                            Accessible.name: "Chevauchement"
                            from: modele.curseurMin
                            to: modele.curseurMax
                            value: modele.curseurValeur
                            Layout.preferredWidth: 500
                            Layout.preferredHeight: 64
                            onMoved: modele.changerCurseur(value)
                        }
                        Label {
                            objectName: "textChevauchement"
                            text: modele.texteCurseur
                            color: "white"
                            font.pixelSize: 22
                        }
                    }

                    RowLayout {
                        objectName: "resume"
                        visible: modele.resume
                        spacing: 16
                        // Each line is a shortcut to its page: a finger-high button, light text
                        // on the page's dark buttons, in two columns so both summaries fit.
                        GridLayout {
                            columns: 2
                            columnSpacing: 12
                            rowSpacing: 8
                            Repeater {
                                model: modele.resume ? modele.lignesResume.length : 0
                                ItemDelegate {
                                    id: ligneResume
                                    required property int index
                                    readonly property var donnees: modele.lignesResume[index] || ({})
                                    objectName: "resume" + index
                                    text: donnees.texte || ""
                                    font.pixelSize: 18
                                    Layout.preferredHeight: 64
                                    Layout.preferredWidth: 500
                                    contentItem: Text {
                                        objectName: "texteResume"
                                        text: ligneResume.text
                                        textFormat: Text.PlainText
                                        font: ligneResume.font
                                        color: "white"
                                        wrapMode: Text.WordWrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        verticalAlignment: Text.AlignVCenter
                                        leftPadding: 8
                                    }
                                    background: Rectangle {
                                        radius: 8
                                        color: ligneResume.pressed ? "#3d4750" : "#2e353c"
                                        border.width: 1
                                        border.color: "#555"
                                    }
                                    onClicked: modele.raccourci(donnees.page)
                                }
                            }
                        }
                        Button {
                            objectName: "imageResume"
                            Accessible.name: "Image"
                            Layout.preferredWidth: 200
                            Layout.preferredHeight: 160
                            Layout.alignment: Qt.AlignTop
                            contentItem: Image {
                                fillMode: Image.PreserveAspectFit
                                source: modele.imageResume !== "" ? "qrc:/" + modele.imageResume : ""
                            }
                            onClicked: modele.raccourci(modele.pageImageResume)
                        }
                    }
                }
            }

            // The preview's picture area.
            Item {
                id: zoneApercu
                objectName: "rawImage"
                visible: modele.apercu
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                ApercuAssistant {
                    anchors.fill: parent
                    page: modele
                    sceneImportee: racine.sceneImportee
                    noeudVehicule: racine.noeudVehicule
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Item { Layout.fillWidth: true }
            Button {
                objectName: "btnAnnuler"
                visible: modele.resume
                text: "Annuler"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: modele.annuler()
            }
            Button {
                objectName: "btnValider"
                visible: modele.boutonValider || modele.resume
                text: "Valider"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: modele.valider()
            }
            Button {
                objectName: "btnSuivant"
                visible: modele.boutonSuivant
                text: "Suivant"
                font.pixelSize: 20
                Layout.preferredWidth: 180
                Layout.preferredHeight: 64
                onClicked: modele.suivant()
            }
        }
    }
}
