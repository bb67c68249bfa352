import QtQuick
import Engine
import Client

// Darkens the screen around a round window, which the story moves onto a button that it wants tapped.
Item {
    id: root

    readonly property alias shade: shade
    property color color: Qt.rgba(0.11, 0.08, 0.13, 0.72)

    anchors.fill: parent

    FocusShade { id: shade; focusColor: root.color }

    // The window and the darkness around it move together; the darkness reaches past every edge of the screen.
    Item {
        objectName: "UIMask"
        visible: false
        width: 400
        height: 400

        Picture { objectName: "_UIMaskImage"; anchors.fill: parent; source: "story/focus_hole" }
        Item {
            objectName: "UIMasked"

            property color color: root.color
            readonly property real reach: 3000

            anchors.fill: parent
            Rectangle { x: -parent.reach; y: -parent.reach; width: 2 * parent.reach + parent.width; height: parent.reach; color: parent.color }
            Rectangle { x: -parent.reach; y: parent.height; width: 2 * parent.reach + parent.width; height: parent.reach; color: parent.color }
            Rectangle { x: -parent.reach; width: parent.reach; height: parent.height; color: parent.color }
            Rectangle { x: parent.width; width: parent.reach; height: parent.height; color: parent.color }
        }
    }
}
