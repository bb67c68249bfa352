import QtQuick
import Engine
import Kit

// An item on a card, which opens the item's information when it is tapped. C++ takes its `frame`.
Pressable {
    id: cell

    property real size: 190
    property bool showsInfo: true
    readonly property alias frame: frame

    width: size
    height: size
    interactable: showsInfo
    onClicked: frame.ShowItemInfo()

    ItemFrame { id: frame; itemRoot: holder }
    Card { anchors.fill: parent }
    ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: cell.size * 0.76 }
    Icon { visible: cell.showsInfo; x: cell.width - 0.8 * size; y: -0.2 * size; size: cell.size * 0.28; source: "icons/info" }
}
