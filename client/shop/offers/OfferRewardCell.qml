import QtQuick
import Engine
import Client

// One reward of an offer: its picture on a light tile, the amount below, and an information button for an item.
Item {
    id: cell

    property real size: 170

    width: size
    height: size + 20

    OfferContentItem {
        id: content
        itemMountPoint: holder
        quantity: amount
        infoButton: info.button
        skeletonScale: Qt.vector2d(0.72, 0.72)
        pictureScale: Qt.vector2d(0.72, 0.72)
    }
    Card { width: cell.size; height: cell.size }
    ItemHolder { id: holder; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: cell.size * 0.1 } size: cell.size * 0.8 }
    OutlinedText {
        id: amount
        objectName: "Amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: cell.size
        tone: Theme.gold
        fontSize: cell.size * 0.26
    }
    OfferInfoButton { id: info; x: cell.size - 0.2 * cell.size; y: -0.12 * cell.size; size: cell.size * 0.3; onClicked: content.OnInfoClick() }
}
