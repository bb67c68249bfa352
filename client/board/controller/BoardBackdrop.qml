import QtQuick
import Engine
import Client

// A scenery picture that covers the whole screen, cropped at the sides or at the top and the bottom.
Picture {
    readonly property real aspect: 1200 / 1600

    anchors.centerIn: parent
    width: height * aspect
    height: parent ? Math.max(parent.height, parent.width / aspect) : 0
}
