import QtQuick
import Engine
import Client

// The merge board with its backdrop and its item bar. The HUD lies over the two bands that the grid leaves free.
Item {
    id: root

    readonly property alias controller: controller
    readonly property alias chestButton: bar.chestButton
    readonly property alias itemBar: bar
    readonly property real topBand: 190
    readonly property real bottomBand: 358

    objectName: "Board"
    anchors.fill: parent

    EngineBoardController {
        id: controller

        boardCanvas: canvas
        itemCanvas: items
        topLeftMarker: topLeft
        bottomRightMarker: bottomRight
        selectionIndicator: selection
        canBeMergedIndicator: merge
        canBeSinkedIndicator: sink
        canBeConsumedIndicator: consume
        defaultBackground: garage
        boardParent: backgrounds
        library: MergeBoardLibrary {
            fallbackBoardBackground: BoardBackdrop { source: "scenery/estate_backdrop" }
            fallbackTopPanelPrefab: SeasonalTopPanel {}
        }
    }
    ScreenHudButtons { screen: "Board" }

    Item {
        id: canvas

        anchors.fill: parent
        visible: false
        SceneObject.hitTarget: true

        Item {
            id: backgrounds
            anchors.fill: parent
            BoardBackdrop { id: garage; source: "scenery/garage_backdrop" }
        }

        BoardTray {
            id: tray
            anchors.centerIn: parent
            anchors.verticalCenterOffset: (root.topBand - root.bottomBand) / 2
            scale: Math.min(1, (root.height - root.topBand - root.bottomBand) / height)
        }

        ItemBar { id: bar }

        // Over the bar, across which an item is dragged to the inventory.
        Item {
            id: items

            objectName: "BoardItems"
            anchors.centerIn: tray
            width: tray.gridWidth
            height: tray.gridHeight
            scale: tray.scale

            // A tap between the items ends the selection.
            EmptyCellTaps {}
            Item { id: topLeft }
            Item { id: bottomRight; x: items.width; y: items.height }
            SelectionFrame { id: selection; objectName: "SelectionFrame" }
            DropIndicator { objectName: "MergeIndicator"; kind: "Merge"; TargetIndicator { id: merge } }
            DropIndicator { objectName: "SinkIndicator"; kind: "Sink"; TargetIndicator { id: sink } }
            DropIndicator { objectName: "ConsumeIndicator"; kind: "Consume"; TargetIndicator { id: consume } }
        }
    }
}
