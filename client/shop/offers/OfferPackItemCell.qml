import QtQuick
import Engine
import Client

// A board item among a pack's rewards, drawn as the currencies beside it are: the item on a small card and how many
// come, in the same letters as their amounts. Its information, and a tap on it, tell what it is. C++ takes its
// `ShopEntryMergeBoardItem`.
Item {
    id: cell
    objectName: "PackItemCell"
    width: 160
    height: 188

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
    PackAmount { id: amount }
    Label { id: name; objectName: "ItemName"; visible: false }
    Caption { id: unused; visible: false }
    RedDot { id: dot; visible: false }
    CostButton { id: buy; visible: false }
}
