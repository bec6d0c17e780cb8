import QtQuick
import QtQuick.Layouts
import Tarnis.Positionnement

// The receiver status of the main screen: satellites, fix quality, battery and internet.
// On a dark band, so that it reads over the sky and the field alike.
Rectangle {
    id: statut
    objectName: "StatutPrincipal"
    color: "#d0263238"
    radius: 8
    implicitWidth: ligne.implicitWidth + 16
    implicitHeight: ligne.implicitHeight + 8
    PageSatellite { id: page }

    RowLayout {
        id: ligne
        anchors.centerIn: parent
        spacing: 16

        IconeQualite { objectName: "imageSatPrincipal"; sprite: page.spriteSat }
        Text {
            objectName: "textNbSatCanvasPrincipal"
            text: page.textNbSatCanvasPrincipal + " sat."
            color: "white"; font.pixelSize: 22; font.bold: true
            Accessible.role: Accessible.StaticText; Accessible.name: text
        }
        IconeBatterie { objectName: "ImageBatterie"; sprite: page.spriteBatterie; texte: page.textBatterie }
        Rectangle {
            objectName: "imageWifi"
            implicitWidth: 64; implicitHeight: 32; radius: 6
            color: page.couleurWifi === 1 ? "#2e7d32" : page.couleurWifi === 0 ? "#c62828" : "#555555"
            Accessible.role: Accessible.Indicator
            Accessible.name: page.couleurWifi === 1 ? "Internet" : "Pas d'internet"
            Text { anchors.centerIn: parent; text: page.couleurWifi === 1 ? "Web" : "Web ✗"; color: "white"; font.pixelSize: 16 }
        }
    }
}
