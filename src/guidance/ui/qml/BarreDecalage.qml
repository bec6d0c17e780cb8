import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Guidage

// The offset lightbar of the guidance screen: the offset in whole centimetres between up to
// three arrows on each side; the vehicle's side lights, its first arrow shading from green
// on the line to red at half a working width.
Item {
    id: barre
    property alias etat: etat
    implicitWidth: rangee.implicitWidth + 16
    implicitHeight: 64

    EtatBarreDecalage { id: etat }

    // Arrow i of one side: index 0 sits next to the number.
    component Fleche: Canvas {
        id: fleche
        property bool versDroite: true
        property bool allumee: false
        property color couleur: "#ffb300"
        width: 30
        height: 44
        visible: allumee
        onCouleurChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = couleur
            ctx.beginPath()
            if (versDroite) {
                ctx.moveTo(4, 4); ctx.lineTo(width - 4, height / 2); ctx.lineTo(4, height - 4)
            } else {
                ctx.moveTo(width - 4, 4); ctx.lineTo(4, height / 2); ctx.lineTo(width - 4, height - 4)
            }
            ctx.closePath()
            ctx.fill()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "#cc202020"
    }

    RowLayout {
        id: rangee
        anchors.centerIn: parent
        spacing: 4

        // Left arrows, drawn outermost first so index 0 is next to the number.
        Repeater {
            model: 3
            Fleche {
                required property int index
                objectName: "imgDecalG" + (2 - index)
                versDroite: false
                allumee: etat.flechesGauche[2 - index]
                couleur: (2 - index) === 0 && etat.couleurDefinie ? etat.couleurFleche : "#ffb300"
            }
        }
        Text {
            objectName: "txtDecalage"
            Layout.minimumWidth: 70
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 30
            font.bold: true
            text: etat.texte
        }
        Repeater {
            model: 3
            Fleche {
                required property int index
                objectName: "imgDecalD" + index
                versDroite: true
                allumee: etat.flechesDroite[index]
                couleur: index === 0 && etat.couleurDefinie ? etat.couleurFleche : "#ffb300"
            }
        }
        Switch {
            objectName: "toggleFiltre"
            Layout.preferredHeight: 64
            checked: etat.filtre
            onToggled: etat.filtre = checked
        }
        Button {
            objectName: "btnEspacement"
            text: etat.espacement + " cm"
            font.pixelSize: 18
            // A finger wide, as every touch target of the cab.
            Layout.preferredHeight: 64
            Layout.minimumWidth: 96
            onClicked: etat.ChangementEspacement()
        }
    }

    // The spacing dialog: centimetres per arrow.
    Popup {
        id: canvasModifEspacement
        objectName: "canvasModifEspacement"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: etat.dialogueVisible
        onOpened: saisie.text = ""

        ColumnLayout {
            spacing: 12
            Text {
                objectName: "TextAlerte"
                Layout.maximumWidth: 420
                wrapMode: Text.WordWrap
                text: etat.texteAlerte
            }
            TextField {
                id: saisie
                objectName: "InputFieldCommand"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhDigitsOnly
                onTextChanged: etat.OnValueChanged(text)
            }
            RowLayout {
                Button { objectName: "ButtonOui"; text: "Oui"; onClicked: etat.Valider() }
                Button { objectName: "ButtonNon"; text: "Non"; onClicked: etat.Annuler() }
            }
        }
    }
}
