import QtQuick
import Engine
import Client

// A reward on a card, with its name below. C++ takes its `indicator`.
Pressable {
    id: cell

    property real size: 190
    /// A card with room beside the cell gives its name more, so that a long name is not shrunk to fit the cell.
    property real nameWidth: size
    /// Cells of one row that name it here show their names at one size.
    property string nameSizeGroup
    /// A card with room below the cell rather than beside it lets a long name take a second line.
    property int nameLines: 1
    readonly property alias indicator: indicator

    width: size
    height: texts.y + texts.height
    onClicked: indicator.InfoButtonPressed()

    SkeletonRewardItemIndicator {
        id: indicator
        visualParent: holder
        visualsGroup: card
        image: image
        amountParent: amount
        amountLabel: amount.label
        nameLabel: name
        levelLabel: level
        infoImage: info
    }
    Card {
        id: card
        width: cell.size
        height: cell.size

        ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -4 } size: cell.size * 0.76 }
        Icon { id: image; anchors.centerIn: holder; size: cell.size * 0.62 }
        Icon { id: info; x: cell.size - 0.8 * size; y: -0.2 * size; size: cell.size * 0.28; source: "icons/info" }
        Badge { id: amount; objectName: "Amount"; x: cell.size - width + 8; y: cell.size - height + 4; height: cell.size * 0.3; tone: Theme.teal }
    }
    Column {
        id: texts
        x: (cell.size - cell.nameWidth) / 2
        y: cell.size + 6

        Caption {
            id: name
            objectName: "Name"
            width: cell.nameWidth
            height: cell.nameLines > 1 ? cell.nameLines * Math.ceil(fontSize * 1.25) : implicitHeight
            wrap: cell.nameLines > 1
            // A name that fits on one line at nearly its size keeps to one.
            oneLineShrink: 0.85
            color: Theme.ink
            sizeGroup: cell.nameSizeGroup
        }
        Caption { id: level; width: cell.nameWidth; fontSize: 28 }
    }
}
