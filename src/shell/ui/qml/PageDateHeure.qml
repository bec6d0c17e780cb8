import QtQuick
import QtQuick.Controls
import Tarnis.Services

// The date-and-time page, in the settings slot "CanvasDateHeure" (whose `actif` drives it).
Item {
    id: racine
    anchors.fill: parent
    property bool actif: parent !== null && parent.actif === true
    property alias page: dh

    CanvasDateHeure { id: dh; actif: racine.actif }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Text { objectName: "txtDateHeureCourante"; text: dh.txtDateHeureCourante; color: "white"; font.pixelSize: 28
               Accessible.role: Accessible.StaticText; Accessible.name: text }
        Text { objectName: "txtHeureAuto"; text: "Heure automatique : " + dh.txtHeureAuto; color: "white"; font.pixelSize: 20 }
        Text { objectName: "txtFuseauAuto"; text: "Fuseau automatique : " + dh.txtFuseauAuto; color: "white"; font.pixelSize: 20 }
        Text { objectName: "txtZoneTimeActuel"; text: "Fuseau actuel : " + dh.txtZoneTimeActuel; color: "white"; font.pixelSize: 20 }
        Row {
            spacing: 12
            Champ { objectName: "inputJJ"; label: "Jour"; width: 90; text: dh.inputJJ; onEdite: (t) => dh.inputJJ = t }
            Champ { objectName: "inputMM"; label: "Mois"; width: 90; text: dh.inputMM; onEdite: (t) => dh.inputMM = t }
            Champ { objectName: "inputAAAA"; label: "Année"; width: 120; text: dh.inputAAAA; onEdite: (t) => dh.inputAAAA = t }
            Champ { objectName: "inputHH"; label: "Heure"; width: 90; text: dh.inputHH; onEdite: (t) => dh.inputHH = t }
            Champ { objectName: "inputMin"; label: "Minute"; width: 90; text: dh.inputMin; onEdite: (t) => dh.inputMin = t }
        }
        Row {
            spacing: 12
            BoutonService { objectName: "btnDefinirDateHeureManuel"; texte: "Définir la date et l'heure"; width: 300; onAppuiCourt: dh.DefinirDateHeureManuel() }
            BoutonService { objectName: "btnActiverDateHeureAuto"; texte: "Heure automatique"; width: 260; onAppuiCourt: dh.ActiverDateHeureAuto() }
        }
        Row {
            spacing: 12
            ComboBox {
                objectName: "dropdownFuseau"
                width: 300
                height: 64
                font.pixelSize: 20
                model: dh.fuseaux
                currentIndex: dh.indexFuseau
                onActivated: (i) => dh.indexFuseau = i
                Accessible.name: "Fuseau horaire"
            }
            BoutonService { objectName: "btnDefinirFuseauManuel"; texte: "Définir le fuseau"; width: 240; onAppuiCourt: dh.DefinirFuseauManuel() }
            BoutonService { objectName: "btnActiverFuseauAuto"; texte: "Fuseau automatique"; width: 260; onAppuiCourt: dh.ActiverFuseauAuto() }
        }
    }
}
