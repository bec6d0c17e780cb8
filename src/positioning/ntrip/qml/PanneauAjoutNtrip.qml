import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Ntrip

// The profile editor: five inputs (each hands its text over when its edit ends), the
// mount-point list of the caster, "Valider" and "Retour".
Rectangle {
    id: panneau
    property AjoutNtripConnexion editeur
    visible: editeur && editeur.visible
    color: "#2a2f35"

    MouseArea { anchors.fill: parent }

    // Finger-sized fields and buttons, as every page of the cab.
    component Saisie: TextField {
        font.pixelSize: 18
        Layout.fillWidth: true
        Layout.preferredHeight: 64
    }
    component Action: Button {
        font.pixelSize: 18
        Layout.preferredHeight: 64
        Layout.preferredWidth: 180
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        // Two equal halves: inputs on the left, mount points on the right.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Saisie {
                objectName: "inputField_Url"
                placeholderText: "Adresse du caster"
                text: editeur ? editeur.inputUrl : ""
                onEditingFinished: editeur.OnInputValueChangedUrl(text)
            }
            Saisie {
                objectName: "inputField_Port"
                placeholderText: "Port"
                enabled: editeur && editeur.portInteractif
                text: editeur ? editeur.inputPort : ""
                inputMethodHints: Qt.ImhDigitsOnly
                // Return and the loss of focus both end an edit: one fetch per typed port.
                property bool modifie: false
                onTextEdited: modifie = true
                onEditingFinished: {
                    if (modifie)
                        editeur.OnInputValueChangedPort(text)
                    modifie = false
                }
            }
            Saisie {
                objectName: "inputField_Utilisateur"
                placeholderText: "Utilisateur"
                enabled: editeur && editeur.champsInteractifs
                text: editeur ? editeur.inputUtilisateur : ""
                onEditingFinished: editeur.OnInputValueChangedUtilisateur(text)
            }
            Saisie {
                id: motDePasse
                objectName: "inputField_MotDePasse"
                // The stored password is never put back here: only a typed one is handed over,
                // or leaving the empty field would erase it.
                property bool modifie: false
                placeholderText: "Mot de passe"
                echoMode: TextInput.Password
                enabled: editeur && editeur.champsInteractifs
                onTextEdited: modifie = true
                onEditingFinished: {
                    if (modifie)
                        editeur.OnInputValueChangedMotDePasse(text)
                    modifie = false
                }
                Connections {
                    target: editeur
                    function onViderMotDePasse() {
                        motDePasse.text = ""
                        motDePasse.modifie = false
                    }
                }
            }
            Saisie {
                objectName: "inputField_PointDeMontage"
                placeholderText: "Point de montage"
                enabled: editeur && editeur.pointDeMontageInteractif
                text: editeur ? editeur.inputPointDeMontage : ""
                onEditingFinished: editeur.OnInputValueChangedointDeMontage(text)
            }
            Label {
                objectName: "textErreur"
                text: editeur ? editeur.textErreur : ""
                color: "#ffcc66"
                font.pixelSize: 18
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 16
                Action { objectName: "btnValider"; text: "Valider"; onClicked: editeur.Valider() }
                Action { objectName: "btnRetour"; text: "Retour"; onClicked: editeur.OnClickRetour() }
            }
        }

        ListView {
            id: listePoints
            objectName: "objetScrollView"
            visible: editeur && editeur.listeVisible
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            clip: true
            model: editeur ? editeur.pointsDeMontage : []
            delegate: Rectangle {
                objectName: "ScrollViewPointDeMontage" + index
                readonly property bool surbrillance: editeur.ligneSurbrillance === index
                width: listePoints.width
                height: 64
                color: surbrillance ? Qt.rgba(0.8, 0.8, 0.8, 1) : "transparent"
                border.color: "#556"
                // A caster's name, shown as it is; dark on the highlight, light on the panel.
                Label {
                    objectName: "Text"
                    anchors.centerIn: parent
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 18
                    color: parent.surbrillance ? "#102027" : "white"
                }
                MouseArea { anchors.fill: parent; onClicked: editeur.ClicPointDeMontage(index) }
            }
        }
    }
}
