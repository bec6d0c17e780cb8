import QtQuick

// Battery icon: 0 low, 1 middle, 2 high, 3 charging.
Item {
    id: icone
    property int sprite: 0
    property string texte: ""
    implicitWidth: 110
    implicitHeight: 40
    Accessible.role: Accessible.Indicator
    Accessible.name: "Batterie " + texte
    Rectangle {
        id: corps
        // No gauge without a level: an empty red battery would tell the driver it is flat.
        visible: icone.texte !== ""
        width: 56; height: 28
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"; border.color: "white"; border.width: 2; radius: 4
        Rectangle {
            x: 3; y: 3; height: parent.height - 6
            width: (parent.width - 6) * (icone.sprite === 0 ? 0.2 : icone.sprite === 1 ? 0.55 : 1)
            color: icone.sprite === 0 ? "#c62828" : icone.sprite === 3 ? "#1565c0" : "#2e7d32"
        }
        Text { anchors.centerIn: parent; visible: icone.sprite === 3; text: "⚡"; color: "white"; font.pixelSize: 18 }
    }
    Text {
        objectName: "textBatterie"
        anchors.left: corps.right; anchors.leftMargin: 6; anchors.verticalCenter: parent.verticalCenter
        text: icone.texte; color: "white"; font.pixelSize: 18
    }
}
