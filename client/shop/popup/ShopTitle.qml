import QtQuick
import Engine
import Client

// The title of a section of the shop, with its countdown beside it. The countdown takes what the title leaves of the
// row, shrunk to four fifths at most, and at least two fifths of it, so that a long "refreshes in" reads at a size near
// its own.
Item {
    id: row

    readonly property real gap: 30
    readonly property real countdownWidth:
        Math.max(width * 0.42, Math.min(countdown.implicitWidth + 78, width - 22 - title.x - 0.8 * title.implicitWidth - gap))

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
    OutlinedText { id: title; objectName: "Title"; x: 40; y: 26; width: parent.width - 22 - (countdown.text !== "" ? row.countdownWidth + row.gap : 0) - x; height: 62; fontSize: 48; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    Plate {
        objectName: "CountdownPill"
        visible: countdown.text !== ""
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: countdown.text !== "" ? row.countdownWidth : 0
        height: 60
        radius: 30
        color: Theme.track
        Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; size: 48; source: "icons/clock" }
        Label { id: countdown; objectName: "Countdown"; x: 62; y: 10; width: parent.width - x - 16; height: 40; fontSize: 32 }
    }
}
