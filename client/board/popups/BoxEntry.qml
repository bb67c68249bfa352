import QtQuick
import Engine
import Client

// An item of a box, or the box itself. C++ takes its `entry`.
Item {
    id: cell

    readonly property alias entry: entry

    width: 172
    height: width

    BoxInfoItem { id: entry; visualParent: holder; background: card; oddsGroup: odds; oddsLabel: odds.label }
    Card { id: card; anchors.fill: parent }
    ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: cell.width * 0.76 }
    Badge { id: odds; objectName: "Odds"; anchors.horizontalCenter: parent.horizontalCenter; y: cell.height - 36; height: 46; tone: Theme.teal }
}
