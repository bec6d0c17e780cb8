import QtQuick
import QtQuick.Controls
import Tarnis.Fondations
import Tarnis.Guidage

// The headlands page (second tab of the lines container): the number of passes, the switch to
// the inner limit alone, the areas and the boundary picture with the passes drawn over it.
Item {
    id: pageTourniere
    objectName: "CanvasTourniere"
    property alias page: logique
    property alias afficheur: logique.afficheur
    anchors.fill: parent

    CanvasTourniere { id: logique }

    Rectangle {
        anchors.fill: parent
        color: "#263238"
        MouseArea { anchors.fill: parent }
    }

    Text {
        id: titre
        objectName: "titreTourniere"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the lines container's tab bar.
        y: 100
        text: "Tournières"
        color: "white"
        font.pixelSize: 28
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Column {
        id: colonne
        x: 16; y: titre.y + 56
        width: 440
        spacing: 16

        Text {
            objectName: "textTourniere"
            width: parent.width
            wrapMode: Text.WordWrap
            text: logique.textTourniere
            color: logique.textTourniere === "Nombre de tournière" ? "white" : "#ffb74d"
            font.pixelSize: 24
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            spacing: 16
            TextField {
                id: champNombre
                objectName: "inputNbTourniere"
                width: 160
                height: 64
                font.pixelSize: 28
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                text: logique.inputNbTourniere
                placeholderText: "0"
                Accessible.name: logique.textTourniere
                onEditingFinished: logique.OnEndEditValue(text)
            }
            Text {
                objectName: "textNbTourniere"
                anchors.verticalCenter: parent.verticalCenter
                text: logique.textNbTourniere
                color: "white"
                font.pixelSize: 28
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Row {
            spacing: 16
            height: 64
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Limite intérieure"
                color: "white"
                font.pixelSize: 22
            }
            ToggleSwitch {
                id: interrupteur
                objectName: "toggleSwitchLimiteTourniere"
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 64
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Limite intérieure"
                Accessible.checked: currentValue
                Accessible.onToggleAction: OnPointerClick()
                onToggleOn: logique.OnClickToggleSwitchAppliquerNbLimite()
                onToggleOff: logique.OnClickToggleSwitchNbTourniere()
            }
        }
        Text {
            objectName: "textSurfaceTotale"
            text: logique.textSurfaceTotale
            color: "white"
            font.pixelSize: 22
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "textSurfaceTourniere"
            text: logique.textSurfaceTourniere
            color: "white"
            font.pixelSize: 22
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "textSurfaceInterrieur"
            text: logique.textSurfaceInterrieur
            color: "white"
            font.pixelSize: 22
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Image {
        id: image
        objectName: "image"
        x: colonne.x + colonne.width + 24
        y: colonne.y
        width: parent.width - x - 16
        height: Math.min(width * 720 / 1280, parent.height - y - 112)
        fillMode: Image.PreserveAspectFit
        cache: false
        source: logique.image
        Rectangle {
            anchors.fill: parent
            visible: image.status !== Image.Ready
            color: "#33691e"
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        BoutonTexte {
            objectName: "btnSupprimerTourniere"
            texte: "Supprimer"
            couleur: "#c62828"
            implicitHeight: 64
            Accessible.role: Accessible.Button
            Accessible.name: texte
            Accessible.onPressAction: appuiCourt()
            onAppuiCourt: logique.SupprimerTourniere(true, true)
        }
        BoutonTexte {
            objectName: "btnValider"
            texte: "Valider"
            implicitHeight: 64
            Accessible.role: Accessible.Button
            Accessible.name: texte
            Accessible.onPressAction: appuiCourt()
            onAppuiCourt: logique.OnClickValider()
        }
    }
}
