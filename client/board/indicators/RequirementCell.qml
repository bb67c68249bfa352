import QtQuick
import Engine
import Client

// Something that is asked for, with how much of it there is. C++ takes its `indicator`.
Pressable {
    id: cell

    property real size: 190
    property bool showsName: true
    readonly property alias indicator: indicator

    width: size
    height: size + texts.height
    onClicked: indicator.InfoButtonPressed()

    SkeletonInfoItemIndicator {
        id: indicator
        visualParent: holder
        image: image
        checkmark: checkmark
        checkmarkParent: well
        amountLabel: amount
        nameLabel: cell.showsName ? name : null
        levelLabel: cell.showsName ? level : null
        infoImage: info
    }
    Well {
        id: well
        width: cell.size
        height: cell.size
        radius: cell.size * 0.2

        ItemHolder { id: holder; anchors.centerIn: parent; size: cell.size * 0.82 }
        Icon { id: image; anchors.centerIn: parent; size: cell.size * 0.66 }
        Icon { id: info; x: cell.size - 0.8 * size; y: -0.2 * size; size: cell.size * 0.3; source: "icons/info" }
        Icon { id: checkmark; objectName: "Checkmark"; x: cell.size - 0.85 * size; y: x; size: cell.size * 0.38; source: "icons/check" }
    }
    Column {
        id: texts
        y: cell.size

        Heading { id: amount; objectName: "Amount"; width: cell.size; fontSize: Math.max(28, cell.size * 0.21) }
        Caption { id: name; visible: false; width: cell.size; color: Theme.ink }
        Caption { id: level; visible: false; width: cell.size; fontSize: 28 }
    }
}
