import QtQuick
import QtQuick3D
import Tarnis.Guidage

// The headlands page's band (or interior) in the 3D scene, over the boundary's fill; place it
// in the View3D's scene as it stands.
Model {
    objectName: "MaillageTourniere"
    property alias geometrieTourniere: geometrie
    // A few centimetres above the boundary's fill, which lies in the same plane.
    y: 0.05
    castsShadows: false
    receivesShadows: false
    pickable: false
    geometry: GeometrieTourniere { id: geometrie }
    materials: [
        DefaultMaterial {
            diffuseColor: Qt.rgba(1.0, 0.62, 0.0, 0.35)
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
        }
    ]
}
