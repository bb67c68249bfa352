import QtQuick
import Engine
import Client

// A board item among a pack's rewards: the item on a small card, its name and how many come, and its information.
// C++ takes its `ShopEntryMergeBoardItem`.
Item {
    id: cell
    objectName: "PackItemCell"
    width: 160
    height: 180

    ShopEntryMergeBoardItem {
        id: entry
        buyButton: buy.currencyButton
        itemIcon: frame
        itemName: name
        itemsLeft: amount
        infoButton: info
        canNotBuyDescription: unused
        itemInfoHitArea: hit
        redDotIndicator: dot.indicator
    }
    Card { width: cell.width; height: 124 }
    // The item stays in sight where its information cannot be asked for and the hit area is hidden.
    ItemFrame { id: frame; itemRoot: holder }
    ItemHolder { id: holder; x: (cell.width - size) / 2; y: 12; size: 96 }
    Pressable {
        id: hit
        objectName: "ItemInfoArea"
        x: 14
        y: 8
        width: cell.width - 28
        height: 104
        onClicked: entry.ShowItemInfo()
    }
    Pressable {
        id: info
        objectName: "ItemInfo"
        x: cell.width - 40
        y: -12
        width: 52
        height: 52
        onClicked: entry.ShowItemInfo()

        Icon { anchors.centerIn: parent; size: 44; source: "icons/info" }
    }
    // The amount as large as a currency cell's beside it; a long name shrinks to the cell's width, and the names of a
    // pack's items show at one size.
    Label { id: name; objectName: "ItemName"; x: 0; y: 124; width: cell.width; height: 32; fontSize: 24; color: Theme.ink; sizeGroup: "PackItemNames" }
    OutlinedText { id: amount; objectName: "Amount"; x: 0; y: 152; width: cell.width; height: 40; fontSize: 32; tone: Theme.wood }
    Caption { id: unused; visible: false }
    RedDot { id: dot; visible: false }
    CostButton { id: buy; visible: false }
}
