import QtQuick
import Engine
import Client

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
        width: frame.contentWidth
        height: Math.max(300, description.height + 2 * Theme.padding)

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
