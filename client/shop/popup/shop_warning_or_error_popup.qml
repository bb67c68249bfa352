import QtQuick
import Engine
import Client

// Tells why a purchase in the shop did not go through, or that it waits.
PopupFrame {
    id: frame
    objectName: "ShopWarningOrErrorPopup"
    tone: Theme.gold

    ShopWarningOrErrorPopup {
        id: popup
        headerLabel: frame.titleLabel
        descriptionText: description
        buttonActionLabelText: ok.label
    }
    Well {
        objectName: "WarningWell"
        width: frame.contentWidth
        // The text stands below the sign, and the well grows with it.
        height: Math.max(300, description.y + description.height + Theme.gap)

        Icon { id: sign; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; size: 150; source: "shop_warning" }
        BodyText {
            id: description
            objectName: "Description"
            anchors { horizontalCenter: parent.horizontalCenter; top: sign.bottom; topMargin: Theme.smallGap }
            width: parent.width - 2 * Theme.gap
        }
    }
    Button {
        id: ok
        objectName: "Ok"
        width: Math.min(Math.max(implicitWidth, 420), frame.contentWidth)
        onClicked: popup.CloseMenuWithoutActionButton()
    }
}
