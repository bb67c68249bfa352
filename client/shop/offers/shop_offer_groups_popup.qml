import QtQuick
import Engine
import Client

// The bundles of the special offers, one row under the other, each bought with its own button.
PopupFrame {
    id: frame

    objectName: "ShopOfferGroupsPopup"
    titleKey: "ShopOfferGroups_Title"
    tone: Theme.green
    panelWidth: 1000

    ShopOfferGroupsPopup { id: popup; scrollRect: view; contentMountPoint: rows; offerElement: OfferBundleRow {} }
    Icon { size: 150; source: "offer_bundles" }
    BodyText { width: frame.contentWidth; textKey: "ShopOfferGroups_Description" }
    ScrollRect {
        id: view
        width: frame.contentWidth
        height: Math.min(frame.height - 760, rows.height + 80)
        horizontal: false

        Item {
            width: view.width
            height: rows.height + 80
            Column { id: rows; objectName: "Bundles"; anchors.horizontalCenter: parent.horizontalCenter; y: 60; spacing: 70 }
        }
    }
}
