import QtQuick
import Engine
import Client

// A board item among a mail's rewards, in the look of every reward cell: the item on the card, how many come on its
// badge and the item's name below. C++ takes its `ShopEntryMergeBoardItem`.
RewardTile {
    id: cell
    objectName: "MailItemCell"
    size: 150
    nameWidth: 170
    nameLines: 2
    nameSizeGroup: "MailRewards"
    info.visible: false
    level.visible: false

    ShopEntryMergeBoardItem {
        id: entry
        buyButton: buy.currencyButton
        itemIcon: frame
        itemName: cell.name
        itemsLeft: cell.amount.label
        infoButton: infoButton
        canNotBuyDescription: unused
        itemInfoHitArea: hit
        redDotIndicator: dot.indicator
    }
    ItemFrame { id: frame; itemRoot: cell.holder }
    Pressable {
        id: hit
        objectName: "ItemInfoArea"
        width: cell.size
        height: cell.size
        onClicked: entry.ShowItemInfo()
    }
    Pressable { id: infoButton; visible: false }
    Caption { id: unused; visible: false }
    RedDot { id: dot; visible: false }
    CostButton { id: buy; visible: false }
}
