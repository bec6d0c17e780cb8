import QtQuick
import Tarnis.Coque

// The developer's plug-in background-task test screen (not reachable from the window).
CoroutineTestScript {
    id: ecran
    objectName: "CoroutineTestScript"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#1f272b" }
    Column {
        anchors.centerIn: parent
        spacing: 16
        Row {
            spacing: 16
            BoutonCoque { objectName: "btnInit"; texte: "Init"; width: 160; height: 72 }
            BoutonCoque { objectName: "btnStart"; texte: "Start"; width: 160; height: 72 }
            BoutonCoque { objectName: "btnStop"; texte: "Stop"; width: 160; height: 72 }
        }
        Text {
            objectName: "text"
            color: "white"
            font.pixelSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
