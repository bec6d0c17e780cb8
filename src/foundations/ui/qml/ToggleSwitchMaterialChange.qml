import QtQuick
import QtQuick.Controls
import Tarnis.Fondations

// A switch whose materials (effects with a _MixValue property) follow the handle; the page
// gives backgroundMaterial and handleMaterial.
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
