import QtQuick
import QtQuick3D
import Tarnis.Guidage
import Tarnis.Autoguidage

// The turning circles at the target and at the measured wheel angle, drawn in the field's
// frame while the steering tuning panel is open. Place it in the View3D's scene.
Node {
    id: cercles
    property alias etat: etat
    property color couleurCible: "#ff6d00"
    property color couleurAngle: "#00b8d4"
    property real largeur: 0.12

    CerclesBraquage { id: etat }

    component Cercle: Model {
        property alias points: geometrie.points
        property color couleur
        castsShadows: false
        receivesShadows: false
        geometry: GeometrieRuban { id: geometrie; largeur: cercles.largeur }
        materials: DefaultMaterial {
            diffuseColor: couleur
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
        }
    }

    Cercle {
        objectName: "meshCible"
        visible: etat.cibleVisible
        points: etat.pointsCible
        couleur: cercles.couleurCible
    }
    Cercle {
        objectName: "meshAngle"
        visible: etat.angleVisible
        points: etat.pointsAngle
        couleur: cercles.couleurAngle
    }
}
