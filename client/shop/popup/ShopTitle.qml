import QtQuick
import Engine
import Client

// The title of a section of the shop, with its countdown beside it.
Item {
    width: parent ? parent.width : 960
    height: 118

    ShopCategoryTitle { titleText: title; refreshText: countdown }
    Plate {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 84
        radius: 42
        color: Theme.wood.light
        bottomColor: Theme.wood.base
        borderWidth: 3
        borderColor: Theme.wood.edge
        lip: 6
        lipColor: Theme.wood.dark
    }
    OutlinedText { id: title; objectName: "Title"; x: 40; y: 26; width: parent.width * 0.56 - x; height: 62; fontSize: 48; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    Plate {
        visible: countdown.text !== ""
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: parent.width * 0.42
        height: 60
        radius: 30
        color: Theme.track
        Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; size: 48; source: "icons/clock" }
        Label { id: countdown; objectName: "Countdown"; x: 62; y: 10; width: parent.width - x - 16; height: 40; fontSize: 32 }
    }
}
