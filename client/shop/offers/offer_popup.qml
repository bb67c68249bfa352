import QtQuick
import Engine
import Client

// The popup of an offer group: its background, its header, and its panes in a column that scrolls when they are many.
Item {
    id: frame

    objectName: "OfferPopup"
    anchors.fill: parent

    PopupFrameParts { id: parts; panel: panel; overlay: overlay }
    OfferPopupContainer {
        id: popup
        scrollRect: view
        mountPoint: panes
        headerMountPoint: header
        backgroundMountPoint: background
        offersUiOptions: options
    }
    OffersUiOptions { id: options; paneScale: 1 }

    Plate { id: overlay; objectName: "Overlay"; anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.8) }
    Item {
        id: panel
        objectName: "Panel"
        anchors.centerIn: parent
        width: 1000
        height: Math.min(frame.height - 240, panes.height + 300)

        Item { id: background; anchors { fill: parent; margins: -40 } }
        ScrollRect {
            id: view
            anchors { fill: parent; topMargin: 230; bottomMargin: 20 }
            horizontal: false

            Item {
                width: view.width
                height: panes.height + 60
                Column { id: panes; objectName: "Panes"; anchors.horizontalCenter: parent.horizontalCenter; y: 50; spacing: 70 }
            }
        }
        Item { id: header; anchors { left: parent.left; right: parent.right; top: parent.top } height: 200 }
    }
}
