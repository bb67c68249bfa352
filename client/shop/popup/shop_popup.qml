import QtQuick
import Engine
import Client

// The shop: a tall panel under a header dressed for the board, over one column of sections that scrolls. Each
// section is a title and a grid of cells; the shop shows those that it fills.
Item {
    id: shop
    objectName: "ShopPopup"
    anchors.fill: parent

    component SectionTitle: Item { width: sections.width; height: 118 }
    component SectionGrid: Grid { anchors.horizontalCenter: parent.horizontalCenter; columns: 3; spacing: Theme.gap; bottomPadding: Theme.smallGap }

    ShopPopup {
        id: popup
        scrollRect: scroll
        contentScrollRect: scroll
        headerContainer: header
        contentMountPoint: mount
        bundlesDoor: bundles
        inAppOfferList: OffersList { x: parent ? (parent.width - width) / 2 : 0 }
        offersUiOptions: options
        iapOfferContent: iapOffers
        dailyDealTitle: dailyTitle
        dailyDealContent: daily
        rotatingOffersTitle: rotatingTitle
        rotatingOffersContent: rotating
        rotatingOffersRefresh: rotatingRefresh
        eventSaleTitle: eventTitle
        eventSaleContent: eventSale
        boxesTitle: boxesTitle
        boxesContent: boxes
        diamondsTitle: diamondsTitle
        diamondsContent: diamonds
        coinsTitle: coinsTitle
        coinsContent: coins
        energyTitle: energyTitle
        energyContent: energy
        shopEntryIcon: ShopCurrencyCell {}
        shopEntryMergeBoardItem: ShopItemCell {}
        shopEntryPiggyBank: ShopPiggyBankCell {}
        storeNotReady: StoreNotReady {}
        refreshButton: ShopRefreshButton {}
        themingUtility: theming
        // The cells are drawn at the size at which they are shown.
        skeletonBasedComponentLocalScale: 1
    }
    ThemingUtility { id: theming; shopThemes: "shop_themes" }
    OffersUiOptions { id: options; paneScale: 1 }
    PopupFrameParts { id: parts; panel: panel; overlay: overlay }
    Plate { id: overlay; objectName: "Overlay"; anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.8) }
    Panel {
        id: panel
        objectName: "Panel"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 60 }
        width: 1030
        height: Math.min(parent.height - 300, 1900)


        ScrollRect {
            id: scroll
            objectName: "ShopScroll"
            x: 34
            y: 150
            width: parent.width - 2 * x
            height: parent.height - y - 40 - panel.lip

            Column {
                id: sections
                width: scroll.width
                spacing: Theme.smallGap
                topPadding: Theme.smallGap
                bottomPadding: Theme.gap

                Column { id: mount; objectName: "OffersMount"; width: parent.width; spacing: Theme.gap }
                Item { id: iapOffers; objectName: "InAppOffers"; width: parent.width; height: 1 }
                SectionTitle { id: eventTitle; objectName: "EventSaleTitle" }
                SectionGrid { id: eventSale; objectName: "ShopEventSale" }
                SectionTitle { id: dailyTitle; objectName: "DailyDealsTitle" }
                SectionGrid { id: daily; objectName: "ShopDailyDeals" }
                SectionTitle { id: rotatingTitle; objectName: "RotatingOffersTitle" }
                SectionGrid { id: rotating; objectName: "ShopRotatingOffers" }
                Item { id: rotatingRefresh; objectName: "RotatingOffersRefresh"; width: parent.width; height: 150 }
                SectionTitle { id: boxesTitle; objectName: "BoxesTitle" }
                SectionGrid { id: boxes; objectName: "ShopBoxes" }
                SectionTitle { id: energyTitle; objectName: "EnergyTitle" }
                SectionGrid { id: energy; objectName: "ShopEnergy" }
                SectionTitle { id: diamondsTitle; objectName: "DiamondsTitle" }
                SectionGrid { id: diamonds; objectName: "ShopDiamonds" }
                SectionTitle { id: coinsTitle; objectName: "CoinsTitle" }
                SectionGrid { id: coins; objectName: "ShopCoins" }
            }
        }
        // The sections scrolled out of the list take no part in its frames.
        OffViewCulling { objectName: "OffViewCulling"; view: scroll }
        Item { id: header; objectName: "ShopHeader"; anchors.horizontalCenter: parent.horizontalCenter; y: -96; width: 900; height: 230 }
        CloseButton { x: parent.width - 88; y: -30; onClicked: parts.closeClicked() }
        ShopBundlesDoor { id: bundles; x: -6; y: -64; onClicked: popup.OpenBundles() }
    }
}
