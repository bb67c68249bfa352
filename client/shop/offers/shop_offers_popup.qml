import QtQuick
import Engine
import Client

// The special offers, one pack under the other, and the way on to the shop.
PopupFrame {
    id: frame

    objectName: "ShopOffersPopup"
    titleKey: "ShopOffersPopup_Title"
    tone: Theme.purple
    panelWidth: 1000

    ShopOffersPopup {
        id: popup
        scrollRect: view
        contentMountPoint: packs
        shopEntryItemPack: ShopOfferPack {}
        storeNotReady: OffersStoreNotReady {}
        moreButton: MoreOffersButton {}
    }
    ScrollRect {
        id: view
        width: frame.contentWidth
        height: Math.min(frame.height - 560, packs.height + 60)
        horizontal: false

        Item {
            width: view.width
            height: packs.height + 60
            Column { id: packs; objectName: "Packs"; anchors.horizontalCenter: parent.horizontalCenter; y: 50; spacing: 60 }
        }
    }
}
