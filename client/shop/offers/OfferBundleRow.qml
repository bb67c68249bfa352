import QtQuick
import Engine
import Client

// A bundle of the offer groups: its name on a banner, its rewards side by side and the button that buys it.
Card {
    id: row

    objectName: "OfferBundle"
    width: 860
    height: 470
    radius: 40

    ShopOfferElement {
        id: element
        contentMountPoint: tiles
        itemElement: OfferBundleTile {}
        titleText: title.label
        purchaseButton: buy.currencyButton
    }

    OfferTitle { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: -36; width: 600 }
    Row { id: tiles; objectName: "Rewards"; anchors.horizontalCenter: parent.horizontalCenter; y: 84; spacing: 24 }
    CostButton { id: buy; objectName: "BuyBundle"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } width: 320; onClicked: element.OnPurchaseButton() }
    // In the button's place once the bundle is used up.
    Heading { objectName: "SoldOut"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 } width: 600; height: 90; textKey: "ShopOfferGroups_SoldOut" }
}
