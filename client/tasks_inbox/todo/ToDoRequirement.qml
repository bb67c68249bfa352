import QtQuick
import Engine
import Client

// What a to-do entry asks for: an item with how many of it lie on the boards, or a currency against the wallet.
Item {
    id: cell

    property real size: 140
    /// How many there are reads at the size of the amounts of a task's rewards beside it (`ToDoReward`), and all the
    /// list's amounts share one size.
    property real amountSize: 34
    readonly property alias requirement: requirement

    objectName: "ToDoRequirement"
    width: size
    height: size * 1.22

    ToDoRequirementCell {
        id: requirement
        itemView: item
        itemFrame: item.frame
        checkmark: item.checkmark
        checkmarkParent: item
        currencyView: currency
        currencyIcon: icon
        currencyAmount: amount
    }
    ItemAmountCell { id: item; size: cell.size; amountSize: cell.amountSize; amountSizeGroup: "ToDoAmounts" }
    Card {
        id: currency
        visible: false
        anchors.fill: parent

        Icon { id: icon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: cell.size * 0.1 } size: cell.size * 0.66 }
        Heading { id: amount; x: Theme.smallGap; y: cell.height - cell.size * 0.09 - height; width: cell.width - 2 * x; height: Math.max(cell.size * 0.27, Math.ceil(cell.amountSize * 1.25)); fontSize: cell.amountSize; sizeGroup: "ToDoAmounts"; alignment: Qt.AlignCenter }
    }
}
