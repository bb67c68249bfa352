import QtQuick
import Engine
import Client

// The most valuable reward of a big offer, large and in a glow.
Item {
    id: cell

    property real size: 300

    width: size
    height: size

    OfferContentItem {
        id: content
        itemMountPoint: holder
        quantity: amount
        infoButton: info.button
        skeletonScale: Qt.vector2d(0.8, 0.8)
        pictureScale: Qt.vector2d(0.8, 0.8)
    }
    Icon { anchors.centerIn: parent; size: cell.size * 1.25; source: "symbols/glow"; opacity: 0.8 }
    ItemHolder { id: holder; anchors.centerIn: parent; size: cell.size * 0.78 }
    OutlinedText {
        id: amount
        objectName: "Amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        tone: Theme.gold
        fontSize: cell.size * 0.2
    }
    OfferInfoButton { id: info; x: cell.size * 0.78; y: 0; size: cell.size * 0.2; onClicked: content.OnInfoClick() }
}
