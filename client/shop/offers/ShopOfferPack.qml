import QtQuick
import Engine
import Client

// A pack of the special offers: its name and time left above, up to four rewards, the purchases left and the price.
Card {
    id: pack

    objectName: "ShopOfferPack"
    width: 860
    height: 500
    radius: 40

    ShopOfferItemPack {
        id: component
        buyButton: buy.currencyButton
        itemPackName: name.label
        itemPackTimerText: timer
        packsLeftText: left
        itemRoot: [slot0, slot1, slot2, slot3]
        shopEntryIcon: OfferPackCurrencyCell {}
        shopEntryMergeBoardItem: OfferPackItemCell {}
        redDotIndicator: dot.indicator
        saleIndicator: sale.indicator
    }

    OfferTitle { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: -36; width: 600 }
    Label { id: timer; objectName: "TimeLeft"; anchors.horizontalCenter: parent.horizontalCenter; y: 70; color: Theme.softInk; fontSize: Theme.captionSize }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        spacing: 24
        Item { id: slot0; width: 160; height: 180 }
        Item { id: slot1; width: 160; height: 180; visible: children.length > 0 }
        Item { id: slot2; width: 160; height: 180; visible: children.length > 0 }
        Item { id: slot3; width: 160; height: 180; visible: children.length > 0 }
    }
    Label { id: left; objectName: "PacksLeft"; anchors { left: parent.left; leftMargin: 44; verticalCenter: buy.verticalCenter } width: 380; alignment: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.ink; fontSize: Theme.captionSize }
    CostButton { id: buy; objectName: "BuyPack"; anchors { right: parent.right; rightMargin: 36; bottom: parent.bottom; bottomMargin: 30 } width: 320; onClicked: component.OnButtonPress() }
    RedDot { id: dot; x: pack.width - 30; y: -14 }
    SaleBadge { id: sale; x: -34; y: -46; rotation: -12 }
}
