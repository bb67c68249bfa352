import QtQuick
import Engine
import Client

// Under the rotating offers: buys a new stock, after asking. It shows what a new stock costs, as the shop's other
// buttons show their prices.
Item {
    width: 940
    height: 170

    ShopCategoryRefresh { id: refresh; priceButton: button.currencyButton }
    CostButton {
        id: button
        objectName: "RefreshStock"
        anchors.centerIn: parent
        width: 520
        height: 150
        captionKey: "MergeGridShop_RefreshStock"
        onClicked: refresh.RefreshButtonClicked()
    }
}
