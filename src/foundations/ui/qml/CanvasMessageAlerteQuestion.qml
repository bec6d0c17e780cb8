import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The yes/no question panel.
Item {
    objectName: "CanvasMessageAlerteQuestion"
    anchors.fill: parent
    visible: false
    z: 1000

    Rectangle {
        id: cadre
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 680)
        // A long message scrolls inside the panel so that its buttons stay on screen.
        height: Math.min(contenu.implicitHeight + 48, parent.height - 40)
        radius: 12
        color: "#263238"
        border.color: "#90a4ae"

        Column {
            id: contenu
            anchors.fill: parent
            anchors.margins: 24
            spacing: 18
            Text {
                id: titre
                objectName: "TextTitre"
                width: parent.width
                color: "white"
                font.pixelSize: 26
                font.bold: true
                wrapMode: Text.Wrap

            }
            Flickable {
                id: defilement
                width: parent.width
                // What the title, the controls and the margins leave of the screen.
                readonly property real hauteurLibre: cadre.parent.height - 40 - 48
                                                     - (titre.height + boutons.height + 2 * contenu.spacing)
                height: Math.min(contentHeight, Math.max(0, hauteurLibre))
                contentHeight: texteAlerte.implicitHeight
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator { active: defilement.interactive }
                Text {
                    id: texteAlerte
                    objectName: "TextAlerte"
                    width: defilement.width
                    color: "white"
                    font.pixelSize: 20
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                }
            }
            Row {
                id: boutons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                BoutonTexte {
                    objectName: "ButtonOui"
                    texte: "Oui"
                }
                BoutonTexte {
                    objectName: "ButtonNon"
                    texte: "Non"
                    couleur: "#c62828"
                }
            }
        }
    }
    // Presses outside the panel do not reach the page below.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
