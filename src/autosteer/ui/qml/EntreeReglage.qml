import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One tuning input of a steering page: its label and the number, sent at the end of an edit.
RowLayout {
    id: entree
    property var page
    property string nom
    property string libelle
    visible: page.visibles[nom] === true
    spacing: 12

    Label {
        text: entree.libelle
        color: "white"
        font.pixelSize: 18
        Layout.preferredWidth: 260
    }
    TextField {
        id: champ
        objectName: entree.nom
        text: entree.page.entrees[entree.nom] || ""
        font.pixelSize: 20
        Layout.preferredWidth: 140
        Layout.preferredHeight: 64
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: entree.libelle
        onEditingFinished: {
            entree.page.finEdition(entree.nom, text)
            text = Qt.binding(function() { return entree.page.entrees[entree.nom] || "" })
        }
    }
}
