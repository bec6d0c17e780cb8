import QtQuick
import QtQuick3D
import Tarnis.Guidage

// One drawn line: a flat ribbon at the points' height, plain colour unless a material is given.
// The pass display hands the points to the ribbon itself.
Model {
    id: ligne
    property color couleur: "black"
    property real largeur: 0.3
    property bool boucle: false
    property Material materiau: null
    // Length in metres of one dash of a textured material.
    property real longueurMotif: 2.0
    // Metres of line before the first point, for a line drawn in several pieces.
    property real origineMotif: 0.0

    castsShadows: false
    receivesShadows: false
    pickable: false
    geometry: GeometrieRuban {
        largeur: ligne.largeur
        boucle: ligne.boucle
        longueurMotif: ligne.longueurMotif
        origineMotif: ligne.origineMotif
    }
    materials: [ligne.materiau ? ligne.materiau : couleurUnie]

    DefaultMaterial {
        id: couleurUnie
        diffuseColor: ligne.couleur
        lighting: DefaultMaterial.NoLighting
        cullMode: Material.NoCulling
    }
}
