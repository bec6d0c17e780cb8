import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Ntrip

// The NTRIP page: profile rows, connection panel, buttons, the profile editor and the log
// e-mail. Hidden by "Quitter"; the component and its client keep running.
Item {
    id: page
    property ParamNtrip param: ParamNtrip {}
    visible: param.visible
    anchors.fill: parent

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
            Label { text: "NTRIP"; font.pixelSize: 28; color: "white"; Layout.fillWidth: true }
            Button { objectName: "btnQuitter"; text: "Quitter"; onClicked: param.Quitter() }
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
                    objectName: "ScrollViewNtrip" + index
                    width: listeProfils.width
                    height: 56
                    color: param.ligneSurbrillance === index ? Qt.rgba(0.8, 0.8, 0.8, 1) : "transparent"
                    border.color: "#556"
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 6
                        Label { objectName: "TextAdresse"; text: modelData.url; Layout.fillWidth: true }
                        Label { objectName: "TextPointDeMontage"; text: modelData.pointDeMontage; Layout.fillWidth: true }
                        Label { objectName: "TextUtilisateur"; text: modelData.utilisateur; Layout.fillWidth: true }
                        Label { objectName: "TextEtat"; text: param.ligneActive === index ? "ACTIF" : ""; color: "green"; font.bold: true }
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
                    Label { objectName: "textEtatConnexion"; text: param.textEtatConnexion; color: "white" }
                }
                Label { objectName: "textAdresse"; text: param.textAdresse; color: "white" }
                Label { objectName: "textInfoPointDeMontage"; text: param.textInfoPointDeMontage; color: "white" }
                Label { objectName: "textUser"; text: param.textUser; color: "white" }
                Label { objectName: "textInfoBase"; text: param.textInfoBase; color: "white" }
                Label { objectName: "textInfoDistanceBase"; text: param.textInfoDistanceBase; color: "white" }
            }
        }

        Label {
            objectName: "textErreur"
            text: param.textErreur
            color: "#ffcc66"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        GridLayout {
            columns: 4
            Layout.fillWidth: true
            Button { objectName: "btnConnexionNtrip"; text: "Connexion"; onClicked: param.Call(true) }
            Button { objectName: "btnDeconnexion"; text: "Déconnexion"; onClicked: param.Deconnexion(false, true) }
            Button { objectName: "btnNouvelleConnexion"; text: "Ajouter"; onClicked: param.NouvelleConnexion() }
            Button { objectName: "btnModifNtrip"; text: "Modifier"; onClicked: param.OnClickModifNtrip() }
            Button { objectName: "btnSupprNtip"; text: "Supprimer"; onClicked: param.SupprNtripConnexion() }
            Button {
                objectName: "btnExportLogs"; text: "Envoyer les logs"
                enabled: param.exportActif
                onClicked: param.OnClickExportLogs()
            }
            Button { objectName: "btnSupprLogs"; text: "Supprimer les logs"; onClicked: param.OnClickSupprLogsNtrip() }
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
            height: 220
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
                    wrapMode: Text.Wrap; Layout.fillWidth: true; Layout.fillHeight: true
                }
                RowLayout {
                    Button { objectName: "btnOui"; visible: param.questionVisible; text: "Oui"; onClicked: param.RepondreQuestion(true) }
                    Button { objectName: "btnNon"; visible: param.questionVisible; text: "Non"; onClicked: param.RepondreQuestion(false) }
                    Button { objectName: "btnOk"; visible: !param.questionVisible; text: "OK"; onClicked: param.FermerAlerte() }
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
