import QtQuick
import Engine
import Client

// A pack of a currency or of energy for sale: its picture, how much it holds, and its price. C++ takes its
// `ShopEntryIcon`.
Pressable {
    id: cell
    objectName: "ShopCurrencyCell"
    width: 296
    height: 420
    onClicked: entry.OnClick()

    ShopEntryIcon { id: entry; buyButton: buy.currencyButton; itemName: amount; iconImage: picture }
    ShopSectionSizes { id: sizes; cell: cell }
    Card { anchors.fill: parent }
    Icon { anchors.centerIn: picture; size: 250; source: "symbols/glow"; opacity: 0.7 }
    Icon { id: picture; objectName: "PackPicture"; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 196; source: "icons/coin" }
    OutlinedText { id: amount; objectName: "PackAmount"; x: 14; y: 224; width: cell.width - 2 * x; height: 70; fontSize: 56; tone: Theme.gold; sizeGroup: sizes.amounts }
    CostButton { id: buy; objectName: "Buy"; anchors.horizontalCenter: parent.horizontalCenter; y: 312; width: 250; height: 92; icon: ""; label.sizeGroup: sizes.prices; onClicked: entry.OnClick() }
}
