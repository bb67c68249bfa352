import QtQuick
import Engine
import Client

// The developer menu: the log on screen, the items to spawn, the hotspots to open and the actions by category. Its
// manager takes it away as soon as it starts, so that a player never sees it; a developer who wants it back keeps the
// manager out.
Item {
    id: menu
    objectName: "DeveloperMenu"
    anchors.fill: parent

    Item {
        id: canvas
        objectName: "DebugCanvas"
        anchors.fill: parent

        Item {
            objectName: "DebugManager"
            DebugManager {
                content: actions
                debugCanvas: canvas
                itemCanvas: items
                itemListPopulator: itemList
                logsCanvas: logs
                hotSpotCanvas: hotspots
                historyLimit: 10
                hotspotListPopulator: hotspotList
            }
        }

        Item { id: actions; objectName: "DebugActions" }

        Item {
            id: logs
            objectName: "DebugLogs"
            width: 600
            height: 80
            DebugConsole { content: logs; outputText: output }
            Label { id: output; objectName: "DebugConsoleOutput"; anchors.fill: parent; fontSize: 24; color: Theme.ink }
        }

        Item {
            id: items
            objectName: "DebugItems"
            DebugItemListPopulator { id: itemList }
        }

        Item {
            id: hotspots
            objectName: "DebugHotspots"
            HotspotListPopulator {
                id: hotspotList
                content: hotspots
                entry: HotspotListRow {}
            }
        }
    }
}
