import QtQuick
import Engine
import Client

// The item that a slot asks for in the fill panel, with how many of it lie on the boards, glowing when there are to
// spare. C++ takes its `indicator`.
Item {
    id: cell

    property real size: 220
    readonly property alias indicator: indicator

    width: size
    height: size + amount.height

    GarageCleanupFillItemIndicator {
        id: indicator
        visualParent: holder
        image: image
        amountLabel: amount
        highlight: glow
    }
    Icon { id: glow; objectName: "FillHighlight"; visible: false; anchors.centerIn: well; size: cell.size * 1.3; source: "symbols/glow" }
    Well {
        id: well
        width: cell.size
        height: cell.size
        radius: cell.size * 0.2

        ItemHolder { id: holder; anchors.centerIn: parent; size: cell.size * 0.82 }
        Icon { id: image; anchors.centerIn: parent; size: cell.size * 0.66; visible: false }
    }
    Heading { id: amount; objectName: "FillAmount"; y: cell.size; width: cell.size; fontSize: 44 }
}
