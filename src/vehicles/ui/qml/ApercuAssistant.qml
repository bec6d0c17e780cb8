import QtQuick
import QtQuick3D
import Tarnis.Vehicules

// The wizard's 3D preview over its picture area: a View3D in a Loader, made anew at the area's
// size each time the preview is turned on and unloaded when it is off. It looks at the main
// scene (importee) from a camera placed under the vehicle node; without a main scene it shows a
// small tractor of its own.
Item {
    id: racine
    property PageAssistant page: null
    property Node sceneImportee: null
    property Node noeudVehicule: null
    readonly property bool actif: page !== null && page.apercu
    readonly property alias vue: chargeur.item
    property alias camera: camera

    CameraApercu {
        id: camera
        assistant: racine.page ? racine.page.assistant : "vehicule"
        ligneCote: racine.page && racine.page.apercu ? racine.page.ligneCote : ""
    }

    // Each move the wizard asks for starts a camera move, also while the preview is off.
    Connections {
        target: racine.page
        function onChangement() {
            if (racine.page.deplacements !== racine.dernierDeplacement) {
                racine.dernierDeplacement = racine.page.deplacements
                camera.deplacer(racine.page.vue)
            }
            if (racine.page.generationApercu !== racine.derniereGeneration) {
                racine.derniereGeneration = racine.page.generationApercu
                // Turned on again: the view is released and made anew at the area's size.
                chargeur.active = false
                chargeur.active = Qt.binding(function() { return racine.actif })
            }
        }
    }
    property int dernierDeplacement: 0
    property int derniereGeneration: 0

    // The picture's own scene when the main one is not given; it lives in a view of its own so
    // that the previews made and released over it keep a live scene to import.
    View3D {
        id: hoteLocal
        width: 1
        height: 1
        visible: racine.sceneImportee === null
        opacity: 0
        Node {
        id: sceneLocale
        DirectionalLight { eulerRotation: Qt.vector3d(-40, -30, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(-30, 150, 0); brightness: 0.7 }
        Model {
            source: "#Rectangle"; eulerRotation.x: -90; scale: Qt.vector3d(0.4, 0.4, 1)
            materials: PrincipledMaterial { baseColor: "#6d8f3c" }
        }
        // The edited implement's sections, as the main scene's section display draws them.
        Repeater3D {
            model: racine.page ? racine.page.quadsSections : []
            Model {
                required property var modelData
                objectName: "quadSection"
                source: "#Rectangle"
                eulerRotation.x: -90
                position: Qt.vector3d(modelData.x + modelData.largeur / 2, 0.02, -modelData.z + 1.0)
                scale: Qt.vector3d(modelData.largeur * 0.0095, 0.02, 1)
                materials: PrincipledMaterial { baseColor: "#e53935"; lighting: PrincipledMaterial.NoLighting }
            }
        }
        // Laid out as the main scene's tractor, so the dimension lines land on it the same way.
        Node {
            id: tracteurLocal
            objectName: "Tracteur"
            Model { source: "#Cube"; position: Qt.vector3d(0, 1.0, -0.8); scale: Qt.vector3d(0.022, 0.012, 0.045)
                    materials: PrincipledMaterial { baseColor: "#c62828" } }
            Model { source: "#Cube"; position: Qt.vector3d(0, 2.2, 0.2); scale: Qt.vector3d(0.018, 0.014, 0.018)
                    materials: PrincipledMaterial { baseColor: "#dddddd" } }
            Repeater3D {
                model: [Qt.vector3d(-1.05, 0.85, 0.6), Qt.vector3d(1.05, 0.85, 0.6)]
                Model { required property var modelData; source: "#Cylinder"; position: modelData
                        eulerRotation.z: 90; scale: Qt.vector3d(0.017, 0.005, 0.017)
                        materials: PrincipledMaterial { baseColor: "#333333" } }
            }
            Repeater3D {
                model: [Qt.vector3d(-0.95, 0.6, -2.0), Qt.vector3d(0.95, 0.6, -2.0)]
                Model { required property var modelData; source: "#Cylinder"; position: modelData
                        eulerRotation.z: 90; scale: Qt.vector3d(0.012, 0.004, 0.012)
                        materials: PrincipledMaterial { baseColor: "#333333" } }
            }
        }
        }
    }

    // Under the vehicle node: the camera, the antenna (pages 3 and 4) and the dimension line.
    Node {
        id: noeudApercu
        parent: racine.noeudVehicule !== null ? racine.noeudVehicule : tracteurLocal
        PerspectiveCamera {
            id: cameraApercu
            objectName: "cameraConfig"
            position: camera.position
            rotation: camera.rotation
            // The default near plane of 10 m would hide a vehicle 2 to 5 m away.
            clipNear: 0.05
            clipFar: 500
            fieldOfView: camera.champVision
            // A lamp on the preview camera, for the vehicle only: the faces it looks at are the
            // ones the scene's sun leaves black.
            DirectionalLight {
                objectName: "lampeApercu"
                visible: racine.actif
                scope: noeudApercu.parent
                brightness: 0.8
            }
        }
        Model {
            objectName: "objetAntenne"
            visible: racine.actif && racine.page.assistant === "vehicule"
            source: "#Sphere"
            position: Qt.vector3d(racine.page ? racine.page.antenneX : 0, 2.9, racine.page ? -racine.page.antenneZ : 0)
            scale: Qt.vector3d(0.003, 0.003, 0.003)
            materials: PrincipledMaterial { baseColor: "#ffeb3b"; lighting: PrincipledMaterial.NoLighting }
        }
        Node {
            objectName: "LignesDeCote"
            visible: racine.actif
            // The dimension table puts the rear axle 0.9 m behind the origin; ours is at 0.6 m.
            position: Qt.vector3d(0, 0, -0.3)
            Repeater3D {
                model: camera.segments
                Model {
                    required property var modelData
                    source: "#Cube"
                    position: modelData.centre
                    eulerRotation.x: modelData.angle
                    // A ribbon 0.03 m wide in the side plane, as long as its segment.
                    scale: Qt.vector3d(0.0002, 0.0003, modelData.longueur / 100)
                    materials: PrincipledMaterial { baseColor: "#00e5ff"; lighting: PrincipledMaterial.NoLighting }
                }
            }
        }
    }

    Loader {
        id: chargeur
        x: 0; y: 0
        width: racine.width; height: racine.height
        active: racine.actif
        sourceComponent: View3D {
            objectName: "vueApercu"
            // Sized once, to the area at the moment the preview is turned on.
            width: Math.floor(racine.width)
            height: Math.floor(racine.height)
            importScene: racine.sceneImportee !== null ? racine.sceneImportee : hoteLocal.scene
            camera: cameraApercu
            renderMode: View3D.Offscreen
            environment: SceneEnvironment {
                clearColor: "#9cc9ef"
                backgroundMode: SceneEnvironment.Color
                depthTestEnabled: true
            }
        }
    }

    // The dotted guide line over the picture (antenna and implement offsets).
    Column {
        objectName: "lignePointilles"
        visible: racine.page !== null && racine.page.lignePointilles
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        spacing: 8
        Repeater {
            model: Math.floor(racine.height / 20)
            Rectangle { width: 3; height: 12; color: "white" }
        }
    }
}
