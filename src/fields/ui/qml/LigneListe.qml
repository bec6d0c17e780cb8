import QtQuick
import Tarnis.Fondations

// One row of a list: a press button, light grey while highlighted, "ACTIF" on the active one.
BoutonsClick {
    id: ligne
    property bool surbrillance: false
    property bool actif: false
    property string image: ""
    property alias textes: colonne.data
    property string nomAccessible: ""
    // The texts' colours: light on the dark page, dark on the light-grey highlight.
    readonly property color couleurTexte: surbrillance ? "#102027" : "white"
    readonly property color couleurTexteSecondaire: surbrillance ? "#263238" : "#cfd8dc"
    height: 96
    Accessible.role: Accessible.Button
    Accessible.name: nomAccessible

    Rectangle {
        anchors.fill: parent
        color: ligne.surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
        border.color: "#546e7a"
        radius: 6
    }
    Image {
        objectName: "Image"
        x: 8
        width: 140
        height: 80
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        cache: false
        source: ligne.image
        Rectangle {
            anchors.fill: parent
            visible: ligne.image === ""
            color: "#33691e"
            radius: 4
        }
    }
    Column {
        id: colonne
        x: 160
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
    Text {
        objectName: "TextEtat"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: ligne.actif ? "ACTIF" : ""
        color: ligne.surbrillance ? "#1b5e20" : "#69f0ae"
        font.pixelSize: 22
        font.bold: true
    }
}
