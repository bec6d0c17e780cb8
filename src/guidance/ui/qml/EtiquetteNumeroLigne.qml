import QtQuick
import Tarnis.Guidage

// The current pass number ("1" on the reference, "2 D", "3 G", ...).
Rectangle {
    property AffichageDesLignes afficheur: null
    width: Math.max(64, texte.implicitWidth + 20)
    height: 40
    radius: 6
    color: "#cc000000"
    Text {
        id: texte
        objectName: "textNumLigneObjPrincipal"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 22
        font.bold: true
        text: afficheur ? afficheur.texteNumLigne : "0"
    }
}
