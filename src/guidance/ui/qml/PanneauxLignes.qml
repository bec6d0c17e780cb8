import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Guidage

// On the working screen: the active line's name, the A/B panel while a line is made and the
// shift panel while one drives guidance.
Item {
    id: panneaux
    anchors.fill: parent

    Text {
        objectName: "textNomLignePrincipal"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        anchors.topMargin: 110
        text: ModeleLignes.textNomLignePrincipal
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font.pixelSize: 20
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        id: panneauAB
        objectName: "panneauAB"
        visible: ModeleLignes.panneauAB
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        width: rangeeAB.implicitWidth + 32
        height: 96
        radius: 12
        color: Qt.rgba(0.15, 0.2, 0.22, 0.9)
        RowLayout {
            id: rangeeAB
            anchors.centerIn: parent
            spacing: 16
            // A and B share one place, so the buttons beside them never move under a finger.
            Item {
                implicitWidth: 140
                implicitHeight: 64
                BoutonLigne { objectName: "btnA"; anchors.fill: parent; texte: "A"; visible: ModeleLignes.btnA; onAppuiCourt: ModeleLignes.boutonA() }
                BoutonLigne { objectName: "btnB"; anchors.fill: parent; texte: "B"; visible: ModeleLignes.btnB; onAppuiCourt: ModeleLignes.boutonB() }
            }
            BoutonLigne {
                objectName: "btnPlayPauseRecupPointLigneCourbe"
                enabled: ModeleLignes.btnPause
                opacity: enabled ? 1 : 0
                texte: ModeleLignes.imagePause === 0 ? "Pause" : "Reprendre"
                couleur: "#455a64"
                onAppuiCourt: ModeleLignes.playPause()
            }
            BoutonLigne {
                objectName: "btnAnnulerCreationLigne"
                texte: "Annuler"
                couleur: "#c62828"
                onAppuiCourt: ModeleLignes.annuler()
            }
        }
    }

    Rectangle {
        objectName: "panneauDecalage"
        visible: ModeleLignes.panneauDecalage && !ModeleLignes.panneauAB
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        width: rangeeDecalage.implicitWidth + 32
        height: 120
        radius: 12
        color: Qt.rgba(0.15, 0.2, 0.22, 0.9)
        ColumnLayout {
            id: rangeeDecalage
            anchors.centerIn: parent
            spacing: 4
            Text {
                objectName: "textDistanceDeclageLigne"
                Layout.alignment: Qt.AlignHCenter
                text: ModeleLignes.textDistanceDeclageLigne
                color: "white"
                font.pixelSize: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                spacing: 12
                BoutonLigne { objectName: "btnDecalageLigneAGauche"; texte: "◀ Gauche"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.decalageGauche() }
                TextField {
                    objectName: "inputDecalageLigne"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 64
                    font.pixelSize: 22
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Accessible.name: "Décalage en cm"
                    text: ModeleLignes.inputDecalageLigne
                    onTextEdited: ModeleLignes.inputDecalageLigne = text
                }
                BoutonLigne { objectName: "btnDecalageLigneADroite"; texte: "Droite ▶"; couleur: "#455a64"; onAppuiCourt: ModeleLignes.decalageDroite() }
                BoutonLigne { objectName: "btnRecentrageLigne"; texte: "Recentrer"; couleur: "#1565c0"; onAppuiCourt: ModeleLignes.recentrage() }
            }
        }
    }
}
