import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// The alert panel: a title, a message and OK.
Item {
    objectName: "CanvasMessageAlerte"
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
                                                     - (titre.height + boutonOk.height + 2 * contenu.spacing)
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
            BoutonTexte {
                id: boutonOk
                objectName: "BtnOK"
                anchors.horizontalCenter: parent.horizontalCenter
                texte: "OK"
            }
        }
    }
    // Presses outside the panel do not reach the page below.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
