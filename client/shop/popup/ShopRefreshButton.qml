import QtQuick
import Engine
import Client

// Under the rotating offers: buys a new stock, after asking.
Item {
    width: 940
    height: 150

    ShopCategoryRefresh { id: refresh }
    Button {
        objectName: "RefreshStock"
        anchors.centerIn: parent
        width: 520
        icon: "symbols/refresh"
        textKey: "MergeGridShop_RefreshStock"
        onClicked: refresh.RefreshButtonClicked()
    }
}
