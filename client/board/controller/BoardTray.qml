import QtQuick
import Engine
import Client

// The wooden tray with its chequered cells.
Plate {
    readonly property real gridWidth: 7 * 144
    readonly property real gridHeight: 9 * 144
    readonly property real rim: 20

    width: gridWidth + 2 * rim
    height: gridHeight + 2 * rim
    radius: 40
    color: Theme.wood.light
    bottomColor: Theme.wood.base
    borderWidth: Theme.outline
    borderColor: Theme.wood.edge
    shadow: 14

    Picture { anchors.fill: parent; anchors.margins: parent.rim - 6; source: "board/cells" }
}
