import QtQuick
import QtQuick3D
import Tarnis.Guidage

// The passes of the field in the 3D scene: place it in the View3D's scene, in the field's
// frame (it converts the local axes itself). `afficheur` is the pass display every line set
// draws through; the A and B markers are children of the line parent, as it expects.
Node {
    id: calque
    property alias afficheur: affichage
    property alias parentLignes: parentLignes
    // Local-frame positions of the A and B markers (x east, y up, z north).
    property vector3d positionA: Qt.vector3d(0, 0, 0)
    property vector3d positionB: Qt.vector3d(0, 0, 0)

    Node {
        id: parentLignes
        objectName: "transformParent"

        Model {
            objectName: "A"
            visible: false
            source: "#Cylinder"
            position: Qt.vector3d(calque.positionA.x, 0.6, -calque.positionA.z)
            scale: Qt.vector3d(0.006, 0.012, 0.006)
            materials: DefaultMaterial { diffuseColor: "#1565c0"; lighting: DefaultMaterial.NoLighting }
        }
        Model {
            objectName: "B"
            visible: false
            source: "#Cylinder"
            position: Qt.vector3d(calque.positionB.x, 0.6, -calque.positionB.z)
            scale: Qt.vector3d(0.006, 0.012, 0.006)
            materials: DefaultMaterial { diffuseColor: "#2e7d32"; lighting: DefaultMaterial.NoLighting }
        }
    }

    AffichageDesLignes {
        id: affichage
        transformParent: parentLignes
        modeleLigne: Component { LigneRuban {} }
        materialDashligne: PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            baseColor: "blue"
            alphaMode: PrincipledMaterial.Mask
            alphaCutoff: 0.5
            cullMode: Material.NoCulling
            baseColorMap: Texture {
                textureData: TextureTirets {}
                tilingModeHorizontal: Texture.Repeat
                tilingModeVertical: Texture.ClampToEdge
            }
        }
    }
}
