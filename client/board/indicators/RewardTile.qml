import QtQuick
import Engine
import Client

// The look of a reward wherever a popup lists rewards: its picture on a card, how many on a badge at the card's
// corner, and its name below. The cells that fill it in (`RewardCell`, a mail's cells) only wire their parts to it.
Pressable {
    id: cell

    property real size: 190
    /// A card with room beside the cell gives its name more, so that a long name is not shrunk to fit the cell.
    property real nameWidth: size
    /// Cells of one row that name it here show their names at one size.
    property string nameSizeGroup
    /// A card with room below the cell rather than beside it lets a long name take a second line.
    property int nameLines: 1
    readonly property alias card: card
    readonly property alias holder: holder
    readonly property alias image: image
    readonly property alias info: info
    readonly property alias amount: amount
    readonly property alias name: name
    readonly property alias level: level

    width: size
    height: texts.y + texts.height

    Card {
        id: card
        objectName: "Card"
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
