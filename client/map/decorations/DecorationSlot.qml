import QtQuick
import Engine
import Client

// The place of one slot: its decorations stand on its ground point, its droplet floats above them.
Item {
    width: 140
    height: 140

    default property alias contents: ground.data

    Item { id: ground; anchors.fill: parent }
}
