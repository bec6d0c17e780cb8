import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Champs

// "Gestion des sections": the link to the implement's section controller. Hiding it only stops
// its drawing; the link goes on every frame.
Item {
    id: page
    objectName: "pageSections"
    anchors.fill: parent
    property PageSections lien: PageSections {}
    // False inside a host that draws the page frame (title and back button) itself.
    property bool barreVisible: true

    Rectangle { anchors.fill: parent; color: "#1f272b" }
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: barre
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: page.barreVisible
        height: visible ? 88 : 0
        color: "#263238"
        Button {
            objectName: "btnRetour"
            text: "Retour"
            font.pixelSize: 20
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 64
            // The page's canvas is its slot: hiding it closes the page.
            onClicked: if (page.parent) page.parent.visible = false
        }
        Text {
            objectName: "titrePage"
            anchors.centerIn: parent
            text: "Gestion des sections"
            color: "white"
            font.pixelSize: 28
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: barre.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 24
        contentHeight: colonne.implicitHeight
        clip: true

        ColumnLayout {
            id: colonne
            width: scrollView.width
            spacing: 20

            Label {
                objectName: "textProtocole"
                textFormat: Text.PlainText
                text: "Protocole de l'outil : " + (page.lien.protocole.length > 0 ? page.lien.protocole : "Aucun")
                color: "white"
                font.pixelSize: 22
            }
            Label {
                objectName: "textEtatLien"
                textFormat: Text.PlainText
                text: page.lien.texteEtat
                color: page.lien.init ? "#a5d6a7" : "#ffcc80"
                font.pixelSize: 22
            }
            Label {
                objectName: "textEtatsSignales"
                visible: page.lien.etatsSignales.length > 0
                text: "Sections du contrôleur : " + page.lien.etatsSignales.join(" ")
                color: "white"
                font.pixelSize: 20
            }
            Label {
                objectName: "textEtatsDemandes"
                visible: page.lien.etatsDemandes.length > 0
                text: "Sections demandées : " + page.lien.etatsDemandes.join(" ")
                color: "white"
                font.pixelSize: 20
            }

            // The controller's master switch: the button and, as its parent's second child, its label.
            RowLayout {
                objectName: "panneauGeneral"
                spacing: 24
                Button {
                    id: btnGeneral
                    objectName: "btnGeneral"
                    visible: page.lien.boutonVisible
                    Layout.preferredWidth: 128
                    Layout.preferredHeight: 128
                    Accessible.name: textGeneral.text
                    background: Image {
                        objectName: "imageGeneral"
                        source: page.lien.imageGeneral === 1 ? "images/general_on.png" : "images/general_off.png"
                        fillMode: Image.PreserveAspectFit
                        opacity: btnGeneral.down ? 0.7 : 1
                    }
                    onClicked: page.lien.onClickGeneral()
                }
                Label {
                    id: textGeneral
                    objectName: "textGeneral"
                    visible: page.lien.boutonVisible
                    text: page.lien.texteGeneral
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
            }
        }
    }
}
