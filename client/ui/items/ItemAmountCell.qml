import QtQuick
import Engine
import Kit

// An item on a card with an amount, and a checkmark once there are enough. C++ takes its `frame`, and its `checkmark`
// where another mark stands in for it.
Pressable {
    id: cell

    property real size: 190
    readonly property alias frame: frame
    readonly property alias checkmark: checkmark

    width: size
    height: size * 1.22
    onClicked: frame.ShowItemInfo()

    ItemAmountFrame { id: frame; itemRoot: holder; amount: amount; checkmark: checkmark.runner }
    Card { anchors.fill: parent }
    ItemHolder {
        id: holder
        anchors { centerIn: parent; verticalCenterOffset: -cell.size * 0.14 }
        size: cell.size * 0.74
    }
    Heading {
        id: amount
        objectName: "Amount"
        x: Theme.smallGap
        y: cell.size * 0.86
        width: cell.width - 2 * x
        height: cell.size * 0.27
        fontSize: cell.size * 0.21
    }
    Icon { x: cell.width - 0.8 * size; y: -0.2 * size; size: cell.size * 0.28; source: "icons/info" }
    AnimatedSkeleton {
        id: checkmark
        objectName: "Checkmark"
        x: cell.width - 0.75 * width
        y: cell.size * 0.52
        width: cell.size * 0.38
        height: width
        source: "cell_checkmark"
        statesFile: "cell_checkmark"
    }
}
