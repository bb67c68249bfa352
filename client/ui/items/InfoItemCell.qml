import QtQuick
import Engine
import Kit

// One level of a chain: a card with the level's number, which shows a question mark until the item is discovered.
// C++ takes its `frame`, and puts the item's view into `itemRoot`.
Item {
    id: cell

    property real size: 170
    readonly property alias frame: frame
    readonly property alias itemRoot: holder

    width: size
    height: size

    InfoItemFrame { id: frame; animationRunner: mystery.runner; levelText: level.label; highlight: highlight }
    Card { anchors.fill: parent }
    Card { id: highlight; objectName: "Highlight"; visible: false; anchors.fill: parent; tone: Theme.gold; borderWidth: 5; shadow: 10 }
    ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: cell.size * 0.76 }
    AnimatedSkeleton {
        id: mystery
        anchors.fill: parent
        source: "cell_mystery"
        statesFile: "cell_mystery"
    }
    Badge { id: level; x: -0.2 * height; y: -0.2 * height; height: cell.size * 0.3; tone: Theme.teal; text: "1" }
}
