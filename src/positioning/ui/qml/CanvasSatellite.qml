import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Fondations
import Tarnis.Positionnement

// The receiver page: one tab per position source, the live status read-out, and the ways to
// the NTRIP and raw data pages. Placed in the shell's slot "CanvasSatellite", which it hides
// with its back button.
Rectangle {
    id: racine
    objectName: "PageCanvasSatellite"
    property alias page: page
    // The shell's slot is this page's canvas.
    property Item slot: parent && parent.objectName === "CanvasSatellite" ? parent : null
    color: "#1f272b"
    implicitWidth: 1280
    implicitHeight: 800
    PageSatellite { id: page }
    // Presses on the page stop here, not on the work screen beneath.
    MouseArea { anchors.fill: parent }

    Connections {
        target: racine.slot
        function onVisibleChanged() { if (racine.slot.visible) page.afficher(); else page.retour() }
    }
    Component.onCompleted: if (!slot || slot.visible) page.afficher()

    // The title bar, as on every page of the terminal.
    Rectangle { id: barre; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 88; color: "#263238" }
    Label {
        id: titre
        text: "Récepteur GNSS"
        anchors.centerIn: barre
        font.pixelSize: 28; font.bold: true; color: "white"
        Accessible.role: Accessible.Heading; Accessible.name: text
    }
    BoutonTexte {
        objectName: "btnRetour"; texte: "Retour"; implicitHeight: 64
        anchors.verticalCenter: barre.verticalCenter; anchors.left: parent.left; anchors.leftMargin: 12
        onAppuiCourt: {
            page.retour()
            if (racine.slot)
                racine.slot.visible = false
        }
    }

    // Source buttons: the selected one is drawn lighter and says so.
    ColumnLayout {
        id: sources
        anchors.top: barre.bottom; anchors.topMargin: 16
        anchors.left: parent.left; anchors.leftMargin: 12
        width: 200
        spacing: 16
        Repeater {
            model: [["btnManuel", "Manuel"], ["btnAntPortSerie", "Port série"],
                    ["btnAntUsb", "USB"], ["btnAntTel", "Tablette"]]
            delegate: BoutonTexte {
                required property var modelData
                required property int index
                objectName: modelData[0]
                texte: modelData[1] + (page.boutonSelectionne === index ? " ✓" : "")
                implicitWidth: 200; implicitHeight: 64
                couleur: page.boutonSelectionne === index ? "#4b4b4b" : "#000000"
                opacity: page.boutonSelectionne === index ? 1 : 0.71
                onAppuiCourt: {
                    if (index === 0) page.questionModeManuel()
                    else if (index === 1) page.modePortSerie()
                    else if (index === 2) page.modeAntenneUsb()
                    else page.modeAntenneTel()
                }
            }
        }
    }

    // The four tabs; the one of the current source is shown.
    Item {
        id: onglets
        objectName: "conteneurOnglets"
        anchors.top: barre.bottom; anchors.topMargin: 16
        anchors.left: sources.right; anchors.leftMargin: 16
        anchors.right: etat.left; anchors.rightMargin: 16
        anchors.bottom: actions.top; anchors.bottomMargin: 16

        Item {
            objectName: "CanvasManuel"
            anchors.fill: parent
            visible: page.nomEnfant === objectName
            Text {
                anchors.centerIn: parent
                text: "Conduite manuelle : le véhicule se pilote au toucher."
                color: "white"; font.pixelSize: 22
            }
        }
        CanvasPortSerie { anchors.fill: parent; visible: page.nomEnfant === objectName }
        CanvasPeripheriquesUsb { anchors.fill: parent; visible: page.nomEnfant === objectName }
        GeoLocalisationSatTel { anchors.fill: parent; visible: page.nomEnfant === objectName }
    }

    // Live read-out of the fix and of the tablet.
    GridLayout {
        id: etat
        objectName: "etatRecepteur"
        anchors.top: barre.bottom; anchors.topMargin: 16
        anchors.right: parent.right; anchors.rightMargin: 16
        width: 420
        columns: 2
        columnSpacing: 12
        rowSpacing: 6
        Repeater {
            model: [["Latitude", "textLat", page.textLat], ["Longitude", "textLon", page.textLon],
                    ["Altitude", "textAlt", page.textAlt], ["Cap", "textCap", page.textCap],
                    ["Vitesse", "txtVitesse", page.txtVitesse], ["Qualité", "textFixQualite", page.textFixQualite],
                    ["Satellites", "textNbSat", page.textNbSat], ["Surface", "textHectares", page.textHectares],
                    ["Âge correction", "textAgeCorrection", page.textAgeCorrection],
                    ["Station", "textRefId", page.textRefId], ["GGA", "textFrequenceGGA", page.textFrequenceGGA],
                    ["VTG", "textFrequenceVTG", page.textFrequenceVTG],
                    ["Déplacement", "textFrequenceDepVe", page.textFrequenceDepVe],
                    ["TRA", "textFrequenceTRA", page.textFrequenceTRA],
                    ["Roulis", "textRoll", page.textRoll], ["Tangage", "textPitch", page.textPitch]]
            delegate: Text {
                required property var modelData
                text: modelData[0] + " : " + modelData[2]
                textFormat: Text.PlainText
                objectName: modelData[1]
                Layout.columnSpan: 2
                color: "white"
                font.pixelSize: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RowLayout {
            Layout.columnSpan: 2
            spacing: 12
            IconeQualite { objectName: "imageSat"; sprite: page.spriteSat }
            Text {
                objectName: "textIndicateurQualiteRtk"; textFormat: Text.PlainText; text: page.textIndicateurQualiteRtk
                color: "white"; font.pixelSize: 22; font.bold: true
            }
        }
        // Attitude pictures: a horizon bar per axis.
        RowLayout {
            Layout.columnSpan: 2
            spacing: 24
            Column {
                Rectangle { objectName: "transformPitch"; width: 80; height: 8; color: "#90caf9"; rotation: page.rotationPitch }
                Text { objectName: "textPitchImg"; textFormat: Text.PlainText; text: page.textPitchImg; color: "white"; font.pixelSize: 16 }
            }
            Column {
                Rectangle { objectName: "transformRoll"; width: 80; height: 8; color: "#a5d6a7"; rotation: page.rotationRoll }
                Text { objectName: "textRollImg"; textFormat: Text.PlainText; text: page.textRollImg; color: "white"; font.pixelSize: 16 }
            }
        }
        StatutPrincipal { Layout.columnSpan: 2 }
    }

    RowLayout {
        id: actions
        anchors.bottom: parent.bottom; anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        BoutonTexte { objectName: "btnParamNtrip"; texte: "NTRIP"; implicitHeight: 64; onAppuiCourt: page.affCanvasNtrip() }
        BoutonTexte { objectName: "btnCanvasDonnees"; texte: "Données brutes"; implicitHeight: 64; onAppuiCourt: page.affCanvasDonnees() }
    }

    CanvasDonnees { anchors.fill: parent }
}
