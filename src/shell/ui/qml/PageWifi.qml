import QtQuick
import Tarnis.Services

// The WiFi page, in the settings slot "CanvasWifi" (whose `actif` drives the page).
Item {
    id: racine
    anchors.fill: parent
    property bool actif: parent !== null && parent.actif === true
    property alias page: wifi

    CanvasWifi {
        id: wifi
        actif: racine.actif
        nombreImages: 4
    }

    Column {
        id: haut
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 12
        visible: wifi.blocConnexionVisible
        Row {
            spacing: 16
            BoutonService {
                objectName: "btnOnOffWifi"
                texte: wifi.wifiOn ? "Wi-Fi activé" : "Wi-Fi désactivé"
                couleur: wifi.wifiOn ? "#2e7d32" : "#616161"
                width: 220
                onAppuiCourt: wifi.SetWifi()
            }
            BoutonService {
                objectName: "btnScan"
                texte: "Rechercher"
                width: 200
                // Scanning is offered only while WiFi is on.
                visible: wifi.wifiOn
                interactable: wifi.scanInteractable
                onAppuiCourt: wifi.ScanWifi()
            }
        }
        Text {
            objectName: "wifiActuel"
            textFormat: Text.PlainText
            text: wifi.wifiActuel
            color: "white"
            font.pixelSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ListView {
        id: liste
        objectName: "listeWifi"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: haut.bottom
        anchors.bottom: bas.top
        anchors.margins: 12
        clip: true
        spacing: 6
        model: wifi.lignes
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: liste.width
            height: 72
            radius: 8
            color: index === wifi.selectedIndex ? Qt.rgba(0.8, 0.8, 0.8, 1) : Qt.rgba(1, 1, 1, 0)
            border.color: "#546e7a"
            Accessible.role: Accessible.Button
            Accessible.name: modelData.texte
            Row {
                objectName: "Image"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        width: 8
                        height: 10 + index * 8
                        anchors.bottom: parent.bottom
                        color: index <= modelData.niveau ? "#4fc3f7" : "#37474f"
                    }
                }
            }
            Text {
                objectName: "TextSsid"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 80
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.texte
                color: index === wifi.selectedIndex ? "black" : "white"
                font.pixelSize: 20
            }
            Text {
                objectName: "TextEtat"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: index === wifi.indexConnecte ? "CONNECTÉ" : ""
                color: Qt.rgba(0, 1, 0, 1)
                font.pixelSize: 20
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: wifi.ClicLigne(index)
            }
        }
    }

    Row {
        id: bas
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        spacing: 16
        visible: wifi.blocConnexionVisible
        BoutonService {
            objectName: "btnConnexion"
            texte: "Connexion"
            width: 220
            onAppuiCourt: wifi.Connexion()
        }
        BoutonService {
            objectName: "btnOubliReseau"
            texte: "Oublier le réseau"
            width: 240
            visible: wifi.connecte
            onAppuiCourt: wifi.OubliReseau()
        }
    }

    Chargement { objectName: "loadingPanel"; visible: wifi.chargementVisible }
}
