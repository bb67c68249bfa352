import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "InventoryPopup"
    titleKey: "Inventory_Title"

    InventoryPopup {
        id: popup
        scrollRect: list.scrollRect
        descriptionText: description
        scrollListContent: list.grid
        inventoryItemFramePrefab: Plate {
            width: 172
            height: 172
            radius: Theme.radius
            color: Theme.hollowShade

            InventoryItemFrame {
                id: cell
                itemRoot: holder
                moveItemIntoBoard: take
                infoButton: info
                buyGroup: offer
                buyButton: buy.currencyButton
            }
            Pressable {
                id: take
                objectName: "StoredItem"
                visible: false
                anchors.fill: parent
                onClicked: popup.PutItemIntoBoard(cell)

                Card { anchors.fill: parent }
                ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: 132 }
            }
            Pressable {
                id: info
                objectName: "StoredItemInfo"
                visible: false
                x: parent.width - 52
                y: -16
                width: 68
                height: 68
                onClicked: cell.ShowItemInfo()

                Icon { anchors.centerIn: parent; size: 50; source: "icons/info" }
            }
            Item {
                id: offer
                visible: false
                anchors.fill: parent

                // A long caption takes a second line on the square button rather than shrinking far.
                CostButton {
                    id: buy
                    objectName: "BuySlot"
                    width: 172
                    height: 172
                    lineHeight: 48
                    captionKey: "Inventory_BuyNewSlot"
                    captionLabel.wrap: true
                    captionLabel.oneLineShrink: Theme.oneLineShrink
                    captionLabel.height: Math.min(captionLabel.implicitHeight, 84)
                    onClicked: popup.ProcessBuySlot()
                }
            }
        }
    }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth }
    CellList { id: list; width: frame.contentWidth; maxHeight: 740 }
}
