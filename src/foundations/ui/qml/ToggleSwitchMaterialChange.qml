import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// A switch whose materials follow the handle; the page gives backgroundMaterial and
// handleMaterial as components of effects with a _MixValue property, each copied onto its image.
ToggleSwitchMaterialChangeBase {
    implicitWidth: 90
    implicitHeight: 44
    slider: curseur
    backgroundImage: curseur.background
    handleImage: curseur.handle

    Slider {
        id: curseur
        anchors.fill: parent
        from: 0
        to: 1
    }
}
