import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Champs

// "Gestion du CAN": the bus rates, the link's state, the last CAN text and the connect/disconnect
// button. It sits in the advanced host's frame; hiding it only stops its drawing.
Item {
    id: page
    objectName: "pageCan"
    anchors.fill: parent
    property PageCan lien: PageCan {}

    Rectangle { anchors.fill: parent; color: "#1f272b" }

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 32
        columns: 2
        columnSpacing: 32
        rowSpacing: 24

        Label { text: "Vitesse série (bauds)"; color: "white"; font.pixelSize: 22 }
        ComboBox {
            objectName: "dropdownSerialBauds"
            Layout.preferredWidth: 320
            Layout.preferredHeight: 64
            font.pixelSize: 22
            model: page.lien.optionsSerie
            currentIndex: page.lien.choixSerie
            Accessible.name: "Vitesse série : " + currentText
            onActivated: function(index) { page.lien.choisirSerie(index) }
        }
        Label { text: "Vitesse du bus CAN (bit/s)"; color: "white"; font.pixelSize: 22 }
        ComboBox {
            objectName: "dropdownCanbusBauds"
            Layout.preferredWidth: 320
            Layout.preferredHeight: 64
            font.pixelSize: 22
            model: page.lien.optionsCanbus
            currentIndex: page.lien.choixCanbus
            Accessible.name: "Vitesse du bus CAN : " + currentText
            onActivated: function(index) { page.lien.choisirCanbus(index) }
        }
        Label { text: "État"; color: "white"; font.pixelSize: 22 }
        Label {
            objectName: "textPortCan"
            textFormat: Text.PlainText
            text: page.lien.textPortCan
            color: page.lien.connecte ? "#a5d6a7" : "#ffcc80"
            font.pixelSize: 26
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label { text: "Dernière trame"; color: "white"; font.pixelSize: 22 }
        Label {
            objectName: "textInfoCan"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: page.lien.textInfoCan.length > 0 ? page.lien.textInfoCan : "Aucune trame reçue"
            color: "white"
            font.pixelSize: 22
            font.family: "monospace"
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Button {
        id: btnConnexionDeconnexion
        objectName: "btnConnexionDeconnexion"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 32
        width: 320
        height: 80
        text: page.lien.texteBouton
        font.pixelSize: 24
        contentItem: Text {
            objectName: "TextBtnConnexion"
            text: btnConnexionDeconnexion.text
            font: btnConnexionDeconnexion.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 10
            color: btnConnexionDeconnexion.down ? "#263238" : (page.lien.connecte ? "#8d3b3b" : "#2e7d32")
            border.color: "#b0bec5"
        }
        onClicked: page.lien.clicBouton()
    }
}
