import QtQuick
import QtQuick3D

// The 3D view of the field: ground, vehicle and the main camera following it.
View3D {
    id: vue
    property alias tracteur: tracteur
    property bool vueDessus: false
    // Pose of the vehicle in the field's frame; the terminal binds it to the mover.
    property var pose: null
    // The vehicle object's colours and wheel angles; the terminal binds it.
    property var vehicule: null

    camera: vueDessus ? cameraDessus : cameraPrincipale

    environment: SceneEnvironment {
        clearColor: "#9cc9ef"
        backgroundMode: SceneEnvironment.Color
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.Medium
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-50, -30, 0)
        brightness: 1.2
        castsShadow: false
    }

    // Ground: a large plane at y = 0.
    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(40, 40, 1)
        materials: PrincipledMaterial { baseColor: "#6d8f3c"; roughness: 1.0 }
    }

    Tracteur {
        id: tracteur
        xEst: vue.pose ? vue.pose.xEst : 0
        zNord: vue.pose ? vue.pose.zNord : 0
        cap: vue.pose ? vue.pose.cap : 0
        vehicule: vue.vehicule
        // Main camera behind and above the vehicle, looking ahead.
        PerspectiveCamera {
            id: cameraPrincipale
            position: Qt.vector3d(0, 9, 16)
            eulerRotation.x: -25
            clipNear: 0.5
            clipFar: 5000
            fieldOfView: 55
        }
    }

    // North-up top view above the vehicle.
    OrthographicCamera {
        id: cameraDessus
        position: Qt.vector3d(tracteur.position.x, 100, tracteur.position.z)
        eulerRotation.x: -90
        horizontalMagnification: 20
        verticalMagnification: 20
        clipFar: 1000
    }
}
