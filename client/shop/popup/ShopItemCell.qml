import QtQuick
import Engine
import Client

// A board item for sale: the item on a card, its name, how many are left, and its price. C++ takes its
// `ShopEntryMergeBoardItem`.
Item {
    id: cell
    objectName: "ShopItemCell"
    width: 296
    height: 420

    ShopEntryMergeBoardItem {
        id: entry
        buyButton: buy.currencyButton
        itemIcon: frame
        itemName: name
        itemsLeft: left
        infoButton: info
        canNotBuyDescription: tomorrow
        itemInfoHitArea: hit
        redDotIndicator: dot.indicator
    }
    ShopSectionSizes { id: sizes; cell: cell }
    Card { anchors.fill: parent }
    Pressable {
        id: hit
        objectName: "ItemInfoArea"
        x: 38
        y: 12
        width: 220
        height: 164
        onClicked: entry.ShowItemInfo()

        Plate { anchors.fill: parent; radius: Theme.radius; color: Theme.hollow; lip: -5; lipColor: Theme.hollowShade }
        ItemFrame { id: frame; itemRoot: holder }
        ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: 138 }
    }
    Pressable {
        id: info
        objectName: "ItemInfo"
        x: cell.width - 78
        y: 4
        width: 72
        height: 72
        onClicked: entry.ShowItemInfo()

        Icon { anchors.centerIn: parent; size: 58; source: "icons/info" }
    }
    RedDot { id: dot; x: 10; y: 8 }
    // A long name takes a second line before it would read smaller than the count under it. Both have room for their
    // lines at the size of the shop's captions in every script, Japanese and Korean standing the tallest.
    Label { id: name; objectName: "ItemName"; x: 14; y: 176; width: cell.width - 2 * x; height: 93; fontSize: Theme.captionSize; color: Theme.ink; wrap: true; sizeGroup: sizes.names }
    Caption { id: left; objectName: "ItemsLeft"; x: 14; y: 269; width: cell.width - 2 * x; height: 47 }
    Caption { id: tomorrow; visible: false; x: 14; y: 330; width: cell.width - 2 * x; height: 60 }
    CostButton { id: buy; objectName: "Buy"; anchors.horizontalCenter: parent.horizontalCenter; y: 316; width: 250; height: 92; onClicked: entry.OnButtonPress(); label.sizeGroup: sizes.prices }
}
