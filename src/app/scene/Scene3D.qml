import QtQuick
import QtQuick3D

// The 3D view of the field: ground, vehicle and the main camera following it.
View3D {
    id: vue
    property alias tracteur: tracteur
    // The ground's material: the appearance page puts its texture or colour on it.
    property alias materielSol: materielSol
    property bool vueDessus: false
    // Pose of the vehicle in the field's frame; the terminal binds it to the mover.
    property var pose: null
    // The vehicle object's colours and wheel angles; the terminal binds it.
    property var vehicule: null
    // The main camera's pose and the ground tiles (CamerasScene); null: a fixed camera and one
    // ground plane.
    property var cameras: null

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

    // Ground: a plane at y = 0, or the tiles laid around the vehicle.
    Model {
        visible: vue.cameras === null
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(40, 40, 1)
        materials: PrincipledMaterial { id: materielSol; baseColor: "#6d8f3c"; roughness: 1.0 }
    }
    PrincipledMaterial {
        id: matSol
        roughness: 1.0
        baseColorMap: Texture {
            sourceItem: Rectangle {
                width: 64
                height: 64
                color: "#6d8f3c"
                Rectangle { width: 64; height: 2; color: "#5f7f33" }
                Rectangle { width: 2; height: 64; color: "#5f7f33" }
            }
            tilingModeHorizontal: Texture.Repeat
            tilingModeVertical: Texture.Repeat
            // One repeat every 10 m of a 5000 m tile.
            scaleU: 500
            scaleV: 500
        }
    }
    Repeater3D {
        model: vue.cameras ? vue.cameras.tuiles : []
        // A 5000 m square (the primitive is 100 units), pickable so that taps find the ground.
        Model {
            required property var modelData
            objectName: "PlanePrefeb(Clone)"
            visible: modelData.visible
            pickable: true
            source: "#Rectangle"
            position: Qt.vector3d(modelData.x, 0, -modelData.z)
            eulerRotation.x: -90
            scale: Qt.vector3d(50, 50, 1)
            materials: [matSol]
        }
    }

    Tracteur {
        id: tracteur
        xEst: vue.pose ? vue.pose.xEst : 0
        zNord: vue.pose ? vue.pose.zNord : 0
        cap: vue.pose ? vue.pose.cap : 0
        vehicule: vue.vehicule
        // Main camera under the vehicle node: its local pose (x right, y up, z forward, pitch
        // down) becomes Qt's axes here, forward being Qt's -z.
        PerspectiveCamera {
            id: cameraPrincipale
            position: vue.cameras ? Qt.vector3d(vue.cameras.cameraX, vue.cameras.cameraY, -vue.cameras.cameraZ)
                                  : Qt.vector3d(0, 9, 16)
            eulerRotation.x: vue.cameras ? -vue.cameras.tangage : -25
            clipNear: 0.5
            clipFar: 8000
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
