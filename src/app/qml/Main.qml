import QtQuick
import QtQuick.Window
import Tarnis.Scene
import Tarnis.Fondations
import Tarnis.Guidage
import Tarnis.Autoguidage
import Tarnis.Ntrip
import Tarnis.Champs

Window {
    id: fenetre
    width: 1280
    height: 800
    visible: true
    title: "Tarnis"
    color: "black"

    Scene3D {
        id: scene
        objectName: "Scene3D"
        anchors.fill: parent
        pose: poseVehicule

        CouvertureChamp {}
        CalqueLignes { id: calqueLignes }
        CerclesRayonBraquage {}
    }

    // Root of every page and dialog of the terminal.
    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent

        ObjetScene {}

        BarreDecalage {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
        }
        EtiquetteNumeroLigne { afficheur: calqueLignes.afficheur }
        BoutonPeinture {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
        }

        // Lives from launch to exit: it owns the caster connection.
        PageNtrip { anchors.fill: parent }

        // Dialogs last, so they draw over every page.
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
        CanvasMessageAlerteQuestionLimite {}
        CanvasMessageAlerteLogin {}
        CanvasChargement {}
    }
}
