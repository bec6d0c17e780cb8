import QtQuick
import QtQuick.Controls
import Tarnis.Champs

// The paint on/off button: green while painting is on.
Button {
    id: bouton
    objectName: "btnPeinture"
    width: 120
    height: 64
    font.pixelSize: 16
    text: ServicePeinture.imageBouton === 0 ? "Peinture ON" : "Peinture OFF"
    background: Rectangle {
        radius: 8
        color: ServicePeinture.imageBouton === 0 ? "#2e7d32" : "#757575"
    }
    onClicked: ServicePeinture.modeAutoManuel()
}
