import QtQuick
import Engine
import Client

// A hollow with four cells to a row. It grows with them up to `maxHeight`, and then scrolls.
Well {
    id: list

    property real maxHeight: 660
    readonly property alias scrollRect: view
    readonly property alias grid: grid

    height: Math.min(maxHeight, page.height)

    ScrollRect {
        id: view
        anchors.fill: parent
        horizontal: false

        Item {
            id: page
            width: view.width
            height: grid.height + 2 * grid.y

            Grid { id: grid; objectName: "Cells"; anchors.horizontalCenter: parent.horizontalCenter; y: 28; columns: 4; spacing: 20 }
        }
    }
}
