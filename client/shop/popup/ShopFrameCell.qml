import QtQuick
import Engine
import Client

// A board item in a frame, with its price or the word that there is none until tomorrow. C++ takes its
// `ShopItemFrame`.
Item {
    id: cell
    width: 296
    height: 420

    ShopItemFrame { id: entry; buyButton: buy.currencyButton; itemIcon: frame; itemName: name; infoButton: info; canNotBuyDescription: tomorrow }
    ShopSectionSizes { id: sizes; cell: cell }
    Card { anchors.fill: parent }
    Plate { x: 38; y: 12; width: 220; height: 164; radius: Theme.radius; color: Theme.hollow; lip: -5; lipColor: Theme.hollowShade }
    ItemFrame { id: frame; itemRoot: holder }
    ItemHolder { id: holder; x: 98; y: 40; size: 138 }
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
    // The name as a shop's item cell writes it, on up to two lines at the size of the shop's captions.
    Label { id: name; objectName: "ItemName"; x: 14; y: 176; width: cell.width - 2 * x; height: 93; fontSize: Theme.captionSize; color: Theme.ink; wrap: true; sizeGroup: sizes.names }
    Caption { id: tomorrow; objectName: "NextAvailable"; x: 14; y: 300; width: cell.width - 2 * x; height: 90; wrap: true }
    CostButton { id: buy; objectName: "Buy"; anchors.horizontalCenter: parent.horizontalCenter; y: 316; width: 250; height: 92; label.sizeGroup: sizes.prices }
}
