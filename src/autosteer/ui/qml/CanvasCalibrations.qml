import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnis.Autoguidage

// The calibration hub of the active vehicle: its child "Canvas" holds the manual steering
// calibration, the antenna calibration and the guidance parameters, shown over the hub.
Item {
    id: hub
    objectName: "pageCalibrations"
    anchors.fill: parent
    property PageCalibrationVolant calibration: PageCalibrationVolant {}

    function afficher(index) {
        for (var i = 0; i < pages.children.length; ++i)
            pages.children[i].visible = i === index
        if (index === 0)
            calibration.afficherCalibration()
        else if (index === 1)
            calibration.calibrationAntenne()
        else if (index === 2)
            calibration.afficherParametres()
        calibration.calibrationAffichee = index === 0
    }
    function cacherSousPage(page) {
        page.visible = false
        calibration.calibrationAffichee = false
    }

    Rectangle { anchors.fill: parent; color: "#1f272b" }
    MouseArea { anchors.fill: parent }

    component Titre: Rectangle {
        property alias texte: titre.text
        signal retour()
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 88
        color: "#263238"
        Button {
            objectName: "btnRetour"
            text: "Retour"
            font.pixelSize: 20
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 64
            onClicked: parent.retour()
        }
        Text {
            id: titre
            objectName: "titrePage"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 28
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    component BoutonHub: Button {
        font.pixelSize: 22
        Layout.preferredWidth: 420
        Layout.preferredHeight: 96
    }

    Titre {
        texte: "Calibrations"
        // The hub's canvas is its slot: hiding it closes the hub.
        onRetour: if (hub.parent) hub.parent.visible = false
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 24
        BoutonHub { objectName: "btnCalibrationVehicule"; text: "Calibration du volant"; onClicked: hub.afficher(0) }
        BoutonHub { objectName: "btnCalibrationAntenne"; text: "Calibration de l'antenne"; onClicked: hub.afficher(1) }
        BoutonHub { objectName: "btnParamGuidage"; text: "Paramètres de guidage"; onClicked: hub.afficher(2) }
    }

    component Entree: RowLayout {
        property string nom
        property string libelle
        spacing: 12
        Label { text: libelle; color: "white"; font.pixelSize: 20; Layout.preferredWidth: 300 }
        TextField {
            objectName: nom
            text: hub.calibration.entrees[nom] || ""
            font.pixelSize: 20
            Layout.preferredWidth: 160
            Layout.preferredHeight: 64
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: libelle
            onEditingFinished: {
                hub.calibration.finEdition(nom, text)
                text = Qt.binding(function() { return hub.calibration.entrees[nom] || "" })
            }
        }
    }

    Item {
        id: pages
        objectName: "Canvas"
        anchors.fill: parent

        // 0: manual steering calibration.
        Rectangle {
            id: calibrationVehicule
            objectName: "CalibrationVehicule"
            anchors.fill: parent
            visible: false
            color: "#1f272b"
            MouseArea { anchors.fill: parent }
            Titre { texte: "Calibration du volant"; onRetour: hub.cacherSousPage(calibrationVehicule) }
            RowLayout {
                anchors.fill: parent
                anchors.topMargin: 104
                anchors.margins: 24
                spacing: 32
                ColumnLayout {
                    spacing: 12
                    Layout.alignment: Qt.AlignTop
                    Entree { nom: "inputAngleRoueMaxGauche"; libelle: "Angle de roue à gauche" }
                    Entree { nom: "inputAngleRoueMaxDroite"; libelle: "Angle de roue à droite" }
                    Entree { nom: "inputAngleVolantMaxGauche"; libelle: "Volant à gauche" }
                    Entree { nom: "inputAngleVolantMaxDroite"; libelle: "Volant à droite" }
                    ColumnLayout {
                        objectName: "groupeCentre"
                        visible: hub.calibration.groupeCentreVisible
                        Entree { nom: "inputAngleVolantCentre"; libelle: "Centre du capteur" }
                    }
                    Button {
                        objectName: "btnInitVolant"
                        visible: hub.calibration.btnInitVolantVisible
                        text: "Initialiser position volant"
                        font.pixelSize: 20
                        Layout.preferredHeight: 64
                        onClicked: hub.calibration.initVolant()
                    }
                }
                ColumnLayout {
                    spacing: 16
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Label {
                        objectName: "textAngleRoue"
                        textFormat: Text.RichText
                        text: hub.calibration.textAngleRoue.replace(/\n/g, "<br>")
                        color: "white"
                        font.pixelSize: 22
                    }
                    Label {
                        objectName: "textAngleVolant"
                        textFormat: Text.RichText
                        text: hub.calibration.textAngleVolant
                        color: "white"
                        font.pixelSize: 22
                    }
                    ImageVolant {
                        objectName: "transformImageVolant"
                        rotationVolant: hub.calibration.rotationImageVolant
                        Layout.preferredWidth: 140
                        Layout.preferredHeight: 140
                    }
                    Label {
                        objectName: "textInfoCalibrationMan"
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                        text: hub.calibration.textInfoCalibrationMan.replace(/\r\n/g, "<br>").replace(/</g, "&lt;").replace(/&lt;(\/?)b>/g, "<$1b>").replace(/&lt;br>/g, "<br>")
                        color: "#cfd8dc"
                        font.pixelSize: 18
                    }
                }
            }
        }

        // 1: the antenna calibration, drawn over every page by its own layer.
        Item { objectName: "Calibration"; anchors.fill: parent; visible: false }

        // 2: guidance parameters.
        Rectangle {
            id: parametresGuidage
            objectName: "ParametresGuidage"
            anchors.fill: parent
            visible: false
            color: "#1f272b"
            MouseArea { anchors.fill: parent }
            Titre {
                texte: "Paramètres de guidage"
                onRetour: {
                    for (var i = 0; i < pages.children.length; ++i)
                        pages.children[i].visible = false
                }
            }
            ColumnLayout {
                objectName: "ParamForceDesengagement"
                visible: hub.calibration.groupeForceVisible
                anchors.centerIn: parent
                spacing: 16
                Label {
                    text: "Force de désengagement"
                    color: "white"
                    font.pixelSize: 22
                }
                RowLayout {
                    spacing: 16
                    Slider {
                        objectName: "sliderForceDesengagement"
                        from: 1
                        to: 127
                        value: hub.calibration.sliderForceDesengagement
                        Layout.preferredWidth: 600
                        Layout.preferredHeight: 64
                        Accessible.name: "Force de désengagement"
                        onMoved: hub.calibration.sliderForce(value)
                    }
                    Label {
                        objectName: "textForceDesengagement"
                        text: hub.calibration.textForceDesengagement
                        color: "white"
                        font.pixelSize: 24
                    }
                }
            }
        }
    }
}
