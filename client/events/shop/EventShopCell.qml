import QtQuick
import Engine
import Client

// An offer of an event shop: its reward on a card, named on up to two lines, how many are left, and its price. Sold
// out, it shows a check; not yet on sale, a lock.
Card {
    id: cell

    objectName: "EventShopCell"
    width: 200
    height: 350
    radius: Theme.radius
    color: Theme.paper
    shadow: 8

    EventShopItem {
        id: item
        buyButton: buy.currencyButton
        itemDesc: stock
        checkMark: soldOut
        lockedVisuals: locked
        indicator: reward.indicator
    }
    RewardCell { id: reward; objectName: "EventShopReward"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 120; nameWidth: cell.width - 16; nameLines: 2; nameSizeGroup: "EventShopOffers"; Component.onCompleted: indicator.showLevel = false }
    // Below the two lines that a name may take, and a gap clear of the price.
    Caption { id: stock; objectName: "EventShopStock"; anchors.horizontalCenter: parent.horizontalCenter; y: 218; width: parent.width - 20; height: 34; fontSize: 26; color: Theme.softInk }
    CostButton { id: buy; objectName: "EventShopBuy"; anchors.horizontalCenter: parent.horizontalCenter; y: 262; width: 178; height: 76; onClicked: item.PurchaseButtonPressed() }
    Item {
        id: soldOut
        objectName: "EventShopSoldOut"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 264
        width: 72
        height: 72

        Slab { anchors.fill: parent; tone: Theme.green; radius: width / 2; gloss: 0.2; shadow: 6 }
        Symbol { anchors.centerIn: parent; tone: Theme.green; size: 42; source: "symbols/check" }
    }
    Item {
        id: locked
        objectName: "EventShopLocked"
        visible: false
        anchors.fill: parent

        Plate { anchors.fill: parent; radius: cell.radius; color: Qt.alpha(Theme.paperShade, 0.72) }
        // Over the reward's card, clear of its name.
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: reward.y + (reward.size - size) / 2; size: 96; source: "icons/lock" }
    }
}
