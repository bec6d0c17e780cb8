// The terminal's window: the working screen (3D view, lightbar, paint button, frame rate, side
// menus), the start menu over it, and one named slot per page.
//
// How a page plugs in: every page has a slot below, an `Item` whose objectName is the page's
// scene name and which IS the page's canvas: the shell shows and hides it through `visible`
// (hidden, what it holds keeps running). Put your page's QML as the slot's only child, filling
// it (`anchors.fill: parent`), e.g.
//     Item { objectName: "CanvasSatellite"; anchors.fill: parent; visible: false
//            PageSatellite { anchors.fill: parent } }
// and let the page's own back button hide the slot (`parent.visible = false`, or
// ArbreScene::Activer on the slot from C++). Keep the slot's name, position and `visible: false`.
// The settings pages' slots are in PageParametres.qml (module Tarnis.Coque): "CanvasQuitter",
// "CanvasApparence", "CanvasMaj", "CanvasWifi", "CanvasGsm", "CanvasDateHeure", "CanvasVolume";
// the last four also carry `actif` (true while shown: polls, volume read); the advanced pages'
// slots are in PageParametresAvance.qml: "CanvasBoutons", "CanvasCan", "CanvasVolantParent"
// (children "VolantVelmor", "Pelion2", "Aucun"), "CanvasSections", "CanvasPwm", "CanvasGpio".
// The shell's extra steps on a page (a tab selected, a record shown) are std::function slots of
// src/shell/core/LiensCoque.h, filled in src/app/Terminal.cpp.
import QtQuick
import QtQuick.Window
import QtQuick3D
import Tarnis.Scene
import Tarnis.Fondations
import Tarnis.Guidage
import Tarnis.Autoguidage
import Tarnis.Ntrip
import Tarnis.Champs
import Tarnis.Coque
import Tarnis.Vehicules
import Tarnis.Positionnement

Window {
    id: fenetre
    width: 1280
    height: 800
    visible: true
    title: "Tarnis"
    color: "black"

    // The cameras watch every touch of the window; taps find the ground through the 3D view.
    Component.onCompleted: {
        camerasScene.surveiller(fenetre)
        camerasScene.objetTouche = function(x, y) {
            var r = scene.pick(x, y)
            return r.objectHit ? r.objectHit.objectName : ""
        }
    }

    Scene3D {
        id: scene
        objectName: "Scene3D"
        anchors.fill: parent
        pose: poseVehicule
        vehicule: controleManuel
        cameras: camerasScene

        CouvertureChamp {}
        LimiteChamp {}
        CalqueLignes { id: calqueLignes }
        CalqueTourniere {}
        CerclesRayonBraquage {}
        LigneViseeScene {}

        // Our ground textures, by appearance index: soil, grass, plain (under a custom colour).
        Texture {
            id: textureSol0
            textureData: TextureSol { motif: 0 }
            scaleU: 400; scaleV: 400
            tilingModeHorizontal: Texture.Repeat; tilingModeVertical: Texture.Repeat
        }
        Texture {
            id: textureSol1
            textureData: TextureSol { motif: 1 }
            scaleU: 400; scaleV: 400
            tilingModeHorizontal: Texture.Repeat; tilingModeVertical: Texture.Repeat
        }
        Texture {
            id: textureSol2
            textureData: TextureSol { motif: 2 }
            scaleU: 400; scaleV: 400
            tilingModeHorizontal: Texture.Repeat; tilingModeVertical: Texture.Repeat
        }
    }

    // The lines page draws its passes and markers in the scene's layer.
    Binding { target: ModeleLignes; property: "calque"; value: calqueLignes }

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
        // Clear of the manual driving panel while it shows.
        PanneauxLignes {
            gaucheOccupee: commandesManuelles.visible ? commandesManuelles.x + commandesManuelles.width + 16 : 0
            droiteOccupee: commandesManuelles.visible ? 132 : 0
        }
        BoutonPeinture {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
        }
        // The steering host: engage button and tuning panel.
        CanvasVolant {}
        Text {
            id: textFpsPrincipal
            objectName: "textFpsPrincipal"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 16
            text: "FPS : 0"
            color: "white"
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 18
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        MenuBas {
            cameras: camerasScene
            anchors.horizontalCenter: parent.horizontalCenter
            // Between the manual driving panel and the paint button while the panel shows.
            anchors.horizontalCenterOffset: commandesManuelles.visible
                ? (commandesManuelles.x + commandesManuelles.width + 16 + fenetre.width - 136) / 2 - fenetre.width / 2 : 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
        }

        // Clear of the left side menu.
        CommandesManuelles {
            id: commandesManuelles
            controle: controleManuel
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 140
            anchors.bottomMargin: 16
        }

        // Receiver status on the work screen: satellites, fix quality, battery, internet.
        StatutPrincipal {
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.leftMargin: 132 // clear of the left menu and of the line number
        }

        MenusLateraux {
            id: menusLateraux
            canvas: [canvasSatellite, canvasVehiculesEtOutils, canvasVehiculesEtOutils, canvasLignesABetChamps,
                     canvasParam]
            canvasLatGauche: [menuDemarrage, canvasLimitesEtTaches, canvasSauvegardesSuppression,
                              canvasSauvegardesSuppression]
        }

        // Under the pages: a page opened from a side menu draws over the start menu.
        EcranDemarrage {
            id: menuDemarrage
            transformCanvasMenus: canvasMenus
        }

        // Pages of the right menu.
        Item {
            id: canvasSatellite
            objectName: "CanvasSatellite"
            anchors.fill: parent
            visible: false
            CanvasSatellite { anchors.fill: parent }
        }
        Item {
            id: canvasVehiculesEtOutils
            objectName: "CanvasVehiculesEtOutils"
            anchors.fill: parent
            visible: false
            CanvasVehiculesEtOutils { anchors.fill: parent }
            // The wizards open over the list page; their preview looks at the main scene.
            CanvasAjout { objectName: "CanvasAjoutVehicule"; assistant: "vehicule"; sceneImportee: scene.scene; noeudVehicule: scene.tracteur }
            CanvasAjout { objectName: "CanvasAjoutOutils"; assistant: "outil"; sceneImportee: scene.scene; noeudVehicule: scene.tracteur }
        }
        Item {
            id: canvasLignesABetChamps
            objectName: "CanvasLignesABetChamps"
            anchors.fill: parent
            visible: false
            // Child 0: the lines page; child 1: the headlands page.
            Item {
                objectName: "Canvas"
                anchors.fill: parent
                PageLignes {}
                PageTourniere {
                    afficheur: calqueLignes.afficheur
                    visible: ModeleLignes.ongletActif === "CanvasTourniere"
                }
            }
            CanvasLignesABetChamps {}
        }
        // Pages of the left menu (entry 0 is the start menu below).
        Item {
            id: canvasLimitesEtTaches
            objectName: "CanvasLimitesEtTaches"
            anchors.fill: parent
            visible: false
            CanvasLimitesEtTaches { emplacement: canvasLimitesEtTaches }
        }
        Item {
            id: canvasSauvegardesSuppression
            objectName: "CanvasSauvegardesSuppression"
            anchors.fill: parent
            visible: false
            PageSauvegardesSuppression {}
        }

        // The container of menu pages: the field pages and the settings host.
        Item {
            id: canvasMenus
            objectName: "CanvasMenus"
            anchors.fill: parent
            // Field pages; the last child holds the field creation dialog.
            Item {
                id: canvasGestionChamps
                objectName: "CanvasGestionChamps"
                anchors.fill: parent
                visible: false
                CanvasChamps { emplacement: canvasGestionChamps }
            }
            PageParametres {
                id: canvasParam
                transformMenuPrincipal: menuDemarrage
                textFpsPrincipal: textFpsPrincipal
                materielSol: scene.materielSol
                texturesSol: [textureSol0, textureSol1, textureSol2]
            }
        }

        // The boundary recording's controls stay on the work screen while its page is closed.
        EnregistrementLimite {}

        // The appearance page's colour picker, over the working screen so the ground shows.
        SelecteurCouleur { material: scene.materielSol }

        // The active vehicle's calibration hub, opened from the vehicle page.
        Item {
            objectName: "CanvasCalibrations"; anchors.fill: parent; visible: false
            CanvasCalibrations { anchors.fill: parent }
        }

        // The antenna calibration, opened from the vehicle page; over every page, under the dialogs.
        Calibration { anchors.fill: parent }

        // Lives from launch to exit: it owns the caster connection. Over every page it is opened
        // from and the side menus, under the dialogs.
        PageNtrip { anchors.fill: parent }

        // Dialogs last, so they draw over every page.
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
        CanvasMessageAlerteQuestionLimite {}
        CanvasMessageAlerteLogin {}
        CanvasChargement {}
    }
}
