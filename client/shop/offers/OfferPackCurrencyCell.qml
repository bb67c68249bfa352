import QtQuick
import Engine
import Client

// A currency or energy among a pack's rewards: its pack's picture on a small card and the amount, as large as the
// amounts of the shop's bundles. C++ takes its `ShopEntryIcon`.
Item {
    id: cell
    objectName: "PackCurrencyCell"
    width: 160
    height: 188

    ShopEntryIcon { id: entry; buyButton: buy.currencyButton; itemName: amount; iconImage: picture }
    Card { width: cell.width; height: 124 }
    Icon { anchors.centerIn: picture; size: 130; source: "symbols/glow"; opacity: 0.7 }
    Icon { id: picture; objectName: "PackPicture"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 104; source: "icons/coin" }
    PackAmount { id: amount }
    CostButton { id: buy; visible: false }
}
