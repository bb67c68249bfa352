import QtQuick
import Engine
import Client

// One reward of a bundle row: its picture on a light tile, and the amount below.
Item {
    id: tile

    width: 150
    height: 206

    ShopOfferItemElement { contentMountPoint: holder; amountText: amount }
    Card { width: tile.width; height: tile.width }
    ItemHolder { id: holder; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 15 } size: 120 }
    OutlinedText {
        id: amount
        objectName: "Amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: tile.width + 40
        tone: Theme.gold
        fontSize: 40
        oneLineShrink: Theme.oneLineShrink
    }
}
