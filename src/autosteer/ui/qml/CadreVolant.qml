import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The body of a steering protocol page inside the advanced settings frame: the page's status and
// controls on the left, its tuning panel on the right, its engage button at the bottom.
Item {
    id: cadre
    anchors.fill: parent
    property var page
    default property alias contenu: colonne.data
    property alias actions: barre.data

    Rectangle { anchors.fill: parent; color: "#1f272b" }

    Flickable {
        id: defilement
        anchors.left: parent.left
        anchors.right: reglages.left
        anchors.top: parent.top
        anchors.bottom: btnEngagement.top
        anchors.margins: 16
        contentHeight: colonne.implicitHeight
        clip: true
        ColumnLayout {
            id: colonne
            width: defilement.width
            spacing: 12
        }
    }

    Flickable {
        id: reglages
        width: 520
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: btnEngagement.top
        anchors.margins: 16
        contentHeight: panneau.implicitHeight
        clip: true
        PanneauReglagesVolant {
            id: panneau
            objectName: "panneauReglagesPage"
            width: reglages.width
            page: cadre.page
        }
    }

    Item {
        id: btnEngagement
        objectName: "btnEngagementPage"
        width: 128
        height: 128
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        Accessible.role: Accessible.Button
        Accessible.name: "Engagement"
        Accessible.onPressAction: cadre.page.engager()
        ImageVolant {
            anchors.fill: parent
            index: cadre.page.engage ? 1 : 0
            teinte: cadre.page.couleurBtnEngagement
            rotationVolant: cadre.page.rotationBtn
        }
        MouseArea { anchors.fill: parent; onClicked: cadre.page.engager() }
    }

    RowLayout {
        id: barre
        anchors.left: btnEngagement.right
        anchors.right: parent.right
        anchors.verticalCenter: btnEngagement.verticalCenter
        anchors.leftMargin: 24
        anchors.rightMargin: 16
        spacing: 16
    }
}
