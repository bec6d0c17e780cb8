import QtQuick
import QtQuick.Layouts
import Tarnis.Fondations

// One saved line of the list: a press button named after the line, with its name, kind,
// working width, border side and "ACTIF" on the active line's row.
BoutonsClick {
    id: rang
    property var rang: ({})
    objectName: rang.rang.nom !== undefined ? rang.rang.nom : ""
    implicitHeight: 72
    Accessible.role: Accessible.Button
    Accessible.name: textNom.text + (textEtat.text ? " " + textEtat.text : "")
    Accessible.onPressAction: appuiCourt()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: rang.rang.surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
        border.color: "#455a64"
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 24
        readonly property color couleurTexte: rang.rang.surbrillance ? "#102027" : "white"
        Text {
            objectName: "Image"
            text: rang.rang.typeLigne === 1 ? "~" : "/"
            color: parent.couleurTexte
            font.pixelSize: 28
        }
        Text {
            id: textNom
            objectName: "TextNom"
            Layout.fillWidth: true
            text: rang.rang.nom !== undefined ? rang.rang.nom : ""
            color: parent.couleurTexte
            font.pixelSize: 22
            elide: Text.ElideRight
        }
        Text { objectName: "TextLargeur"; text: rang.rang.largeur || ""; color: parent.couleurTexte; font.pixelSize: 20 }
        Text { objectName: "TextBordure"; text: rang.rang.bordure || ""; color: parent.couleurTexte; font.pixelSize: 20 }
        Text {
            id: textEtat
            objectName: "TextEtat"
            text: rang.rang.etat || ""
            color: rang.rang.surbrillance ? "#1b5e20" : "#66bb6a"
            font.pixelSize: 20
            font.bold: true
        }
    }
}
