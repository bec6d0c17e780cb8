import QtQuick
import QtQuick3D

// Placeholder tractor, 1 unit = 1 m, its nose towards the heading.
NoeudLocal {
    id: tracteur
    property alias avant: avant

    Model {
        source: "#Cube"
        position: Qt.vector3d(0, 1.0, -0.8)
        scale: Qt.vector3d(0.022, 0.012, 0.045)
        materials: PrincipledMaterial { baseColor: "#c62828"; roughness: 0.6 }
    }
    Model {
        source: "#Cube"
        position: Qt.vector3d(0, 2.2, 0.2)
        scale: Qt.vector3d(0.018, 0.014, 0.018)
        materials: PrincipledMaterial { baseColor: "#eeeeee"; roughness: 0.3 }
    }
    Repeater3D {
        model: [Qt.vector3d(-1.05, 0.85, 0.6), Qt.vector3d(1.05, 0.85, 0.6),
                Qt.vector3d(-0.95, 0.55, -2.0), Qt.vector3d(0.95, 0.55, -2.0)]
        Model {
            required property var modelData
            required property int index
            source: "#Cylinder"
            position: modelData
            eulerRotation: Qt.vector3d(0, 0, 90)
            scale: index < 2 ? Qt.vector3d(0.017, 0.005, 0.017) : Qt.vector3d(0.011, 0.004, 0.011)
            materials: PrincipledMaterial { baseColor: "#212121"; roughness: 0.9 }
        }
    }
    // Marks the front of the vehicle (tests read where it lands on screen).
    Node {
        id: avant
        position: Qt.vector3d(0, 1.0, -3.0)
    }
}
