import QtQuick
import QtQuick3D

// Placeholder tractor, 1 unit = 1 m, its nose towards the heading. Body colours and wheel
// angles come from the vehicle object (null: defaults, wheels still).
NoeudLocal {
    id: tracteur
    property alias avant: avant
    property var vehicule: null
    property color couleurCarrosserie: vehicule ? vehicule.couleurCarrosserie : "#c62828"
    property color couleurCabine: vehicule ? vehicule.couleurCabine : "#c62828"
    property color couleurJantes: vehicule ? vehicule.couleurJantes : "#cccccc"
    property real rotationArriere: vehicule ? vehicule.rotationArriere : 0
    property real rotationAvantGauche: vehicule ? vehicule.rotationAvantGauche : 0
    property real rotationAvantDroite: vehicule ? vehicule.rotationAvantDroite : 0
    property real braquage: vehicule ? vehicule.braquage : 0

    Node {
        objectName: "ListeVehicules"
        Node {
            objectName: "Tracteur"
            Node {
                objectName: "Carrosserie"
                Model {
                    source: "#Cube"
                    position: Qt.vector3d(0, 1.0, -0.8)
                    scale: Qt.vector3d(0.022, 0.012, 0.045)
                    materials: PrincipledMaterial { baseColor: tracteur.couleurCarrosserie; roughness: 0.6 }
                }
                Model {
                    source: "#Cube"
                    position: Qt.vector3d(0, 2.2, 0.2)
                    scale: Qt.vector3d(0.018, 0.014, 0.018)
                    materials: PrincipledMaterial { baseColor: tracteur.couleurCabine; roughness: 0.3; opacity: 0.85 }
                }
            }
        }
    }
    // Wheels: Qt's x axis is the axle; the spin turns the tread forward (towards Qt's -z).
    Repeater3D {
        model: [
            { p: Qt.vector3d(-1.05, 0.85, 0.6), avant: false, cote: 0 },
            { p: Qt.vector3d(1.05, 0.85, 0.6), avant: false, cote: 1 },
            { p: Qt.vector3d(-0.95, 0.6, -2.0), avant: true, cote: 0 },
            { p: Qt.vector3d(0.95, 0.6, -2.0), avant: true, cote: 1 }
        ]
        Node {
            required property var modelData
            position: modelData.p
            eulerRotation: Qt.vector3d(modelData.avant ? -(modelData.cote === 0 ? tracteur.rotationAvantGauche : tracteur.rotationAvantDroite)
                                                       : -tracteur.rotationArriere,
                                       modelData.avant ? -tracteur.braquage : 0, 0)
            Model {
                source: "#Cylinder"
                eulerRotation: Qt.vector3d(0, 0, 90)
                scale: modelData.avant ? Qt.vector3d(0.012, 0.004, 0.012) : Qt.vector3d(0.017, 0.005, 0.017)
                materials: PrincipledMaterial { baseColor: "#212121"; roughness: 0.9 }
            }
            // A rim spoke, so the spin shows.
            Model {
                source: "#Cube"
                position: Qt.vector3d(modelData.cote === 0 ? -0.26 : 0.26, 0, 0)
                scale: Qt.vector3d(0.002, modelData.avant ? 0.009 : 0.013, 0.002)
                materials: PrincipledMaterial { baseColor: tracteur.couleurJantes; roughness: 0.5 }
            }
        }
    }
    // Marks the front of the vehicle (tests read where it lands on screen).
    Node {
        id: avant
        position: Qt.vector3d(0, 1.0, -3.0)
    }
}
