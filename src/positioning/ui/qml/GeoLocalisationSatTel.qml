import QtQuick
import QtQuick.Layouts
import Tarnis.Positionnement

// The tablet location tab: status, position, speed and true azimuth of the tablet itself.
Item {
    id: racine
    objectName: "CanvasAntTel"
    property alias page: page
    implicitWidth: 640
    implicitHeight: 480
    PageLocalisationTel { id: page }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        Repeater {
            model: [["textInfo", page.textInfo], ["textLatitude", page.textLatitude],
                    ["textLogitude", page.textLogitude], ["textAltitude", page.textAltitude],
                    ["txtVitesse", page.txtVitesse], ["txtCapVrai", page.txtCapVrai]]
            delegate: Text {
                required property var modelData
                objectName: modelData[0]
                text: modelData[1]
                color: "white"
                font.pixelSize: 22
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Item { Layout.fillHeight: true }
    }
}
