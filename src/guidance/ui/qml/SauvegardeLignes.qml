import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Guidage

// The naming dialog: the line's name and its border side, then validate or go back.
Item {
    id: dialogue
    objectName: "CanvasSauvegardeLignes"
    visible: ModeleLignes.nommageVisible

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.6) }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 720
        height: 460
        radius: 12
        color: "#263238"
        border.color: "#90a4ae"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 32
            spacing: 20
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Nom de la ligne"
                color: "white"
                font.pixelSize: 28
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TextField {
                id: champNom
                objectName: "inputNomLigne"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                font.pixelSize: 24
                placeholderText: "Nom de la ligne"
                Accessible.name: "Nom de la ligne"
                text: ModeleLignes.nomLigne
                onTextEdited: ModeleLignes.nomLigne = text
            }
            Text { text: "Bordure"; color: "white"; font.pixelSize: 20 }
            RowLayout {
                objectName: "transformButtonsBordure"
                spacing: 16
                BoutonLigne {
                    objectName: "btnBordureGauche"
                    texte: ModeleLignes.bordureMarquee === 0 ? "✓ Gauche" : "Gauche"
                    couleur: ModeleLignes.bordureMarquee === 0 ? "#2e7d32" : "#455a64"
                    onAppuiCourt: ModeleLignes.nommageBordure("gauche")
                }
                BoutonLigne {
                    objectName: "btnBordureDroite"
                    texte: ModeleLignes.bordureMarquee === 1 ? "✓ Droite" : "Droite"
                    couleur: ModeleLignes.bordureMarquee === 1 ? "#2e7d32" : "#455a64"
                    onAppuiCourt: ModeleLignes.nommageBordure("droite")
                }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 24
                BoutonLigne { objectName: "btnRetour"; texte: "Retour"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.nommageFermer() }
                BoutonLigne { objectName: "btnValider"; texte: "Valider"; couleur: "#1565c0"; onAppuiCourt: ModeleLignes.nommageValider() }
            }
        }
    }
}
