import QtQuick
import Engine
import Client

// A currency or energy among a mail's rewards, in the look of every reward cell: its pack's picture, the amount on
// the card's badge and the currency's name below. C++ takes its `ShopEntryIcon`.
RewardTile {
    id: cell
    objectName: "MailCurrencyCell"
    size: 150
    nameWidth: 170
    nameLines: 2
    nameSizeGroup: "MailRewards"
    info.visible: false
    level.visible: false

    ShopEntryIcon { buyButton: buy.currencyButton; itemName: cell.amount.label; iconImage: cell.image }
    MailRewardName { label: cell.name }
    CostButton { id: buy; visible: false }
}
