import QtQuick
import Engine
import Client

// A currency or energy among a pack's rewards: its pack's picture on a small card and the amount. C++ takes its
// `ShopEntryIcon`.
Item {
    id: cell
    objectName: "PackCurrencyCell"
    width: 160
    height: 180

    ShopEntryIcon { id: entry; buyButton: buy.currencyButton; itemName: amount; iconImage: picture }
    Card { width: cell.width; height: 124 }
    Icon { anchors.centerIn: picture; size: 130; source: "symbols/glow"; opacity: 0.7 }
    Icon { id: picture; objectName: "PackPicture"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 104; source: "icons/coin" }
    OutlinedText { id: amount; objectName: "Amount"; x: 0; y: 136; width: cell.width; height: 40; fontSize: 34; tone: Theme.gold }
    CostButton { id: buy; visible: false }
}
