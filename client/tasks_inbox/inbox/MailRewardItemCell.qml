import QtQuick
import Engine
import Client

// A board item among a mail's rewards, drawn as the currencies beside it are: the item on a small card and how many
// come, in the same letters as their amounts. A tap on the item tells what it is. C++ takes its
// `ShopEntryMergeBoardItem`.
Item {
    id: cell
    objectName: "MailItemCell"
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
    // As the currency cell's amount: the same place, size and tone.
    PackAmount { id: amount }
    Label { id: name; objectName: "ItemName"; visible: false }
    Pressable { id: info; visible: false }
    Caption { id: unused; visible: false }
    RedDot { id: dot; visible: false }
    CostButton { id: buy; visible: false }
}
