import QtQuick
import Engine
import Kit

// An item on a card with an amount, and a checkmark once there are enough. C++ takes its `frame`, and its `checkmark`
// where another mark stands in for it.
Pressable {
    id: cell

    property real size: 190
    /// The size of the amount's letters, which a row that shows other amounts beside the cell may set to theirs: the
    /// amount keeps to the card's foot and grows upwards over the picture's lowest part.
    property real amountSize: size * 0.21
    /// The amounts of a row that shows other amounts beside the cell share one size.
    property alias amountSizeGroup: amount.sizeGroup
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
        y: cell.height - cell.size * 0.09 - height
        width: cell.width - 2 * x
        height: Math.max(cell.size * 0.27, Math.ceil(cell.amountSize * 1.25))
        fontSize: cell.amountSize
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
