import QtQuick
import QtQuick3D
import Tarnis.Champs

// The painted coverage of the field, the live quad behind the implement and the section quads
// on it. Place it in the View3D's scene as it stands: its vertices are already in the scene's
// axes (local frame with north towards -z), so it must not be moved or turned.
Node {
    id: couverture
    property color couleurPeinture: "#43a047"
    property alias maillages: repeteur
    property alias quadsVivants: vivants
    property alias quadsSections: sections

    DefaultMaterial {
        id: matPeinture
        diffuseColor: couverture.couleurPeinture
        lighting: DefaultMaterial.NoLighting
        cullMode: Material.NoCulling
    }

    Repeater3D {
        id: repeteur
        model: ServicePeinture.nombreMaillages
        Model {
            required property int index
            geometry: GeometrieCouverture { indexMaillage: index }
            materials: [matPeinture]
        }
    }

    Model {
        objectName: "QuadVivant"
        geometry: GeometrieQuadsVivants { id: vivants }
        materials: [matPeinture]
    }

    Model {
        objectName: "SectionsOutil"
        geometry: GeometrieQuadsVivants { id: sections; sections: true }
        materials: DefaultMaterial {
            vertexColorsEnabled: true
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
        }
    }
}
