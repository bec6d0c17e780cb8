import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Ntrip

// The NTRIP page: profile rows, connection panel, buttons, the profile editor and the log
// e-mail. Hidden by "Quitter"; the component and its client keep running.
Item {
    id: page
    objectName: "PageNtrip"
    property ParamNtrip param: ParamNtrip {}
    visible: param.visible
    anchors.fill: parent

    // The page frame of the cab: the back button top left, finger-sized actions.
    component Action: Button {
        font.pixelSize: 18
        Layout.preferredHeight: 64
        Layout.minimumWidth: 160
        Layout.fillWidth: true
    }

    Rectangle {
        anchors.fill: parent
        color: "#202428"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Action { objectName: "btnQuitter"; text: "Quitter"; Layout.fillWidth: false; onClicked: param.Quitter() }
            Label { text: "NTRIP"; font.pixelSize: 28; color: "white"; Layout.fillWidth: true }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            ListView {
                id: listeProfils
                objectName: "transformScrollViewContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: param.lignes
                delegate: Rectangle {
                    id: rangee
                    objectName: "ScrollViewNtrip" + index
                    readonly property bool surbrillance: param.ligneSurbrillance === index
                    // Light text on the dark page, dark text on the light-grey highlight.
                    readonly property color couleurTexte: surbrillance ? "#102027" : "white"
                    width: listeProfils.width
                    height: 64
                    color: surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : "transparent"
                    border.color: "#556"
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 6
                        Label { objectName: "TextAdresse"; textFormat: Text.PlainText; text: modelData.url; color: rangee.couleurTexte; font.pixelSize: 18; Layout.fillWidth: true }
                        Label { objectName: "TextPointDeMontage"; textFormat: Text.PlainText; text: modelData.pointDeMontage; color: rangee.couleurTexte; font.pixelSize: 18; Layout.fillWidth: true }
                        Label { objectName: "TextUtilisateur"; textFormat: Text.PlainText; text: modelData.utilisateur; color: rangee.couleurTexte; font.pixelSize: 18; Layout.fillWidth: true }
                        Label { objectName: "TextEtat"; text: param.ligneActive === index ? "ACTIF" : ""; color: rangee.surbrillance ? "#1b5e20" : "#69f0ae"; font.pixelSize: 18; font.bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: param.ClicLigne(index) }
                }
            }

            ColumnLayout {
                objectName: "transformTextsInfo"
                Layout.preferredWidth: 320
                RowLayout {
                    Rectangle {
                        objectName: "imageNtripConnect"
                        width: 24; height: 24; radius: 12
                        color: param.indicateurVert ? Qt.rgba(0, 1, 0, 1) : Qt.rgba(1, 0, 0, 1)
                    }
                    Label { objectName: "textEtatConnexion"; text: param.textEtatConnexion; color: "white"; font.pixelSize: 18 }
                }
                Label { objectName: "textAdresse"; text: param.textAdresse; color: "white"; font.pixelSize: 18 }
                Label { objectName: "textInfoPointDeMontage"; text: param.textInfoPointDeMontage; color: "white"; font.pixelSize: 18 }
                Label { objectName: "textUser"; text: param.textUser; color: "white"; font.pixelSize: 18 }
                Label { objectName: "textInfoBase"; text: param.textInfoBase; color: "white"; font.pixelSize: 18 }
                Label { objectName: "textInfoDistanceBase"; text: param.textInfoDistanceBase; color: "white"; font.pixelSize: 18 }
            }
        }

        Label {
            objectName: "textErreur"
            text: param.textErreur
            color: "#ffcc66"
            font.pixelSize: 18
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        GridLayout {
            columns: 4
            columnSpacing: 16
            rowSpacing: 16
            Layout.fillWidth: true
            Action { objectName: "btnConnexionNtrip"; text: "Connexion"; onClicked: param.Call(true) }
            Action { objectName: "btnDeconnexion"; text: "Déconnexion"; onClicked: param.Deconnexion(false, true) }
            Action { objectName: "btnNouvelleConnexion"; text: "Ajouter"; onClicked: param.NouvelleConnexion() }
            Action { objectName: "btnModifNtrip"; text: "Modifier"; onClicked: param.OnClickModifNtrip() }
            Action { objectName: "btnSupprNtip"; text: "Supprimer"; onClicked: param.SupprNtripConnexion() }
            Action {
                objectName: "btnExportLogs"; text: "Envoyer les logs"
                enabled: param.exportActif
                onClicked: param.OnClickExportLogs()
            }
            Action { objectName: "btnSupprLogs"; text: "Supprimer les logs"; onClicked: param.OnClickSupprLogsNtrip() }
        }
    }

    PanneauAjoutNtrip {
        objectName: "canvasAJoutNtrip"
        anchors.fill: parent
        editeur: param.editeur
    }

    Rectangle {
        objectName: "canvasMessageAlerte"
        anchors.fill: parent
        visible: param.questionVisible || param.alerteVisible
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 560)
            height: 260
            radius: 8
            color: "#eee"
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                Label {
                    text: param.questionVisible ? param.questionTitre : param.alerteTitre
                    font.bold: true; font.pixelSize: 22
                }
                Label {
                    text: param.questionVisible ? param.questionTexte : param.alerteTexte
                    font.pixelSize: 18
                    wrapMode: Text.Wrap; Layout.fillWidth: true; Layout.fillHeight: true
                }
                RowLayout {
                    Action { objectName: "btnOui"; visible: param.questionVisible; text: "Oui"; onClicked: param.RepondreQuestion(true) }
                    Action { objectName: "btnNon"; visible: param.questionVisible; text: "Non"; onClicked: param.RepondreQuestion(false) }
                    Action { objectName: "btnOk"; visible: !param.questionVisible; text: "OK"; onClicked: param.FermerAlerte() }
                }
            }
        }
    }

    Rectangle {
        objectName: "objetLoadingPanel"
        anchors.fill: parent
        visible: param.chargementVisible
        color: Qt.rgba(0, 0, 0, 0.5)
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
        MouseArea { anchors.fill: parent }
    }
}
