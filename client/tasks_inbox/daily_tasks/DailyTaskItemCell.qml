import QtQuick
import Engine
import Client

// An item of a daily task on a card: its picture, its name and how many. C++ takes its `item`.
Pressable {
    id: cell

    property bool isRequirement: false
    /// The cells of the day's tasks show their names at one size.
    property alias nameSizeGroup: name.sizeGroup
    readonly property alias item: item

    width: 170
    height: name.y + name.height
    onClicked: frame.ShowItemInfo()

    DailyTaskMenuItem {
        id: item
        itemIcon: frame
        itemName: name
        infoButton: info
        dailyTaskDoableIcon: doable
        multiplierObject: multiplier
        multiplierLabel: multiplier.label
        isRequirement: cell.isRequirement
    }
    ItemFrame { id: frame; itemRoot: holder }
    Card { width: 170; height: 170 }
    ItemHolder { id: holder; x: 85 - width / 2; y: 80 - height / 2; size: 130 }
    Icon { id: info; x: 128; y: -12; size: 48; source: "icons/info" }
    Icon { id: doable; objectName: "Doable"; x: 118; y: 116; size: 56; source: "icons/check" }
    Badge { id: multiplier; objectName: "Multiplier"; x: 6; y: 124; height: 44; tone: Theme.teal }
    // A little wider than the card, yet clear of the row's edge and of the arrow between the two cells. A long name
    // takes a second line rather than shrinking far.
    Caption { id: name; objectName: "ItemName"; x: -14; y: 176; width: 198; height: 2 * Math.ceil(fontSize * 1.25); wrap: true; alignment: Qt.AlignHCenter | Qt.AlignTop; oneLineShrink: Theme.oneLineShrink; color: Theme.ink }
}
