import QtQuick
import QtQuick3D
import Tarnis.Guidage
import Tarnis.Autoguidage

// The look-ahead line in the field's frame, 0.5 m wide, while the steering law shows it.
Node {
    id: racine
    property alias ligne: ligne
    property color couleur: "#ffd600"

    LigneVisee { id: ligne }

    Model {
        objectName: "ligneVisee"
        visible: ligne.visible
        castsShadows: false
        receivesShadows: false
        geometry: GeometrieRuban { points: ligne.points; largeur: 0.5 }
        materials: DefaultMaterial {
            diffuseColor: racine.couleur
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
        }
    }
}
