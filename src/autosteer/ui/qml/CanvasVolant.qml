import QtQuick
import QtQuick.Controls
import Tarnis.Fondations
import Tarnis.Autoguidage

// The steering host on the working screen: the engage button (a short press engages or
// releases, a long press opens the tuning panel of the active steering page).
Item {
    id: hote
    objectName: "CanvasVolant"
    anchors.fill: parent
    property alias etat: etat

    EtatVolant {
        id: etat
        sonActivation: SonActivation {
            sonActivation: "Sons/Boutons/LongPressDefault"
            sonDesactivation: "Sons/Boutons/ShortPressDefault"
        }
    }

    // The house press button, on the game clock: short press engages or releases, long press
    // opens the tuning panel.
    BoutonsClick {
        id: btnEngagement
        objectName: "btnEngagement"
        visible: etat.btnEngagementVisible
        width: 120
        height: 120
        // Bottom right, beside the painting button, clear of the side menus and manual controls.
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 160
        anchors.bottomMargin: 16
        boutonLong: true
        Accessible.role: Accessible.Button
        Accessible.name: etat.engage ? "Désengager l'autoguidage" : "Engager l'autoguidage"
        Accessible.onPressAction: etat.appuiCourt()
        onAppuiCourt: etat.appuiCourt()
        onAppuiLong: etat.appuiLong()

        ImageVolant {
            objectName: "imageBtnEngagement"
            anchors.fill: parent
            index: etat.imageBtnEngagement
            teinte: etat.couleurBtnEngagement
            opacity: btnEngagement.appuye ? 0.7 : 1
        }
    }

    Flickable {
        id: defilementReglages
        visible: etat.panneauReglagesVisible && etat.nomPage.length > 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: btnEngagement.top
        anchors.rightMargin: 160
        anchors.topMargin: 96
        anchors.bottomMargin: 16
        width: 560
        contentHeight: panneau.implicitHeight
        clip: true
        PanneauReglagesVolant {
            id: panneau
            objectName: "panneauReglages"
            width: defilementReglages.width
            visible: defilementReglages.visible
            page: PageProtocoleVolant { nom: etat.nomPage }
        }
    }
}
