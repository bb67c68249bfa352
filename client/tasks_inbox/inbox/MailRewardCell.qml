import QtQuick
import Engine
import Client

// Any other reward that a mail shows, a decoration, in the look of every reward cell: its picture on the card and
// its name below, with an amount on the badge only when it has one. C++ takes its `ShopSimpleRewardItem`.
RewardTile {
    id: cell
    objectName: "MailRewardCell"
    size: 150
    nameWidth: 170
    nameLines: 2
    nameSizeGroup: "MailRewards"
    info.visible: false
    level.visible: false
    amount.visible: amount.text !== ""
    image.objectName: "RewardPicture"

    ShopSimpleRewardItem { itemName: cell.amount.label; image: cell.image }
    MailRewardName { label: cell.name }
}
