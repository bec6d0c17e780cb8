import QtQuick
import QtQuick3D
import Tarnis.Guidage
import Tarnis.Champs

// The active boundary in the 3D scene: its trace (also the growing trace while recording) and
// its fill half a metre below the ground. Place it in the View3D's scene as it stands.
Node {
    id: limite
    property alias remplissage: geometrieRemplissage
    property alias trace: suivi

    TraceLimite { id: suivi }

    DefaultMaterial {
        id: matTrace
        diffuseColor: Qt.rgba(0.18431373, 0.42745098, 0.7019608, 1)
        lighting: DefaultMaterial.NoLighting
        cullMode: Material.NoCulling
    }
    Repeater3D {
        objectName: "TraceLimite"
        // Pieces are only ever added: a piece past the trace's end draws nothing.
        model: suivi.nombreMorceauxCrees
        Model {
            id: morceau
            required property int index
            visible: suivi.visible
            castsShadows: false
            receivesShadows: false
            pickable: false
            geometry: MorceauTrace { index: morceau.index; largeur: 0.3 }
            materials: [matTrace]
        }
    }
    LigneRuban {
        objectName: "FermetureTrace"
        visible: suivi.visible && suivi.boucle
        couleur: matTrace.diffuseColor
        largeur: 0.3
        Component.onCompleted: geometry.points = Qt.binding(function() { return suivi.fermeture })
    }
    Model {
        objectName: "RemplissageLimite"
        castsShadows: false
        receivesShadows: false
        pickable: false
        geometry: GeometrieLimite { id: geometrieRemplissage }
        materials: [
            DefaultMaterial {
                diffuseColor: Qt.rgba(0.13, 0.55, 0.13, 0.5)
                lighting: DefaultMaterial.NoLighting
                cullMode: Material.NoCulling
            }
        ]
    }
}
