import QtQuick
import QtQuick3D

// A node placed in the field's local frame (x east, y up, z north, heading clockwise from
// north). This is the one place where local coordinates become Qt Quick 3D's axes:
// Qt's -z is north, so z flips and a clockwise heading is a negative turn about y.
Node {
    property real xEst: 0
    property real yHaut: 0
    property real zNord: 0
    property real cap: 0

    position: Qt.vector3d(xEst, yHaut, -zNord)
    eulerRotation: Qt.vector3d(0, -cap, 0)
}
