import QtQuick
import Engine
import Client

// A level's reward on the reward bar, pinned above the point where the level is reached.
Item {
    id: cell

    property real size: 118

    objectName: "LevelRewardCell"
    width: size
    height: size

    LevelRewardElement {
        rewardParent: body
        visualParent: holder
        rewardItemIndicator: indicator
    }
    SkeletonRewardItemIndicator {
        id: indicator
        visualParent: holder
        visualsGroup: card
        image: image
        amountParent: amount
        amountLabel: amount.label
        showName: false
        showLevel: false
    }
    Item {
        id: body
        anchors.fill: parent

        Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 } size: 40; source: "events/bar_pin" }
        Card {
            id: card
            anchors.fill: parent
            radius: cell.size * 0.26
            shadow: 6

            ItemHolder { id: holder; anchors.centerIn: parent; size: cell.size * 0.8 }
            Icon { id: image; anchors.centerIn: parent; size: cell.size * 0.66 }
            Badge { id: amount; objectName: "LevelRewardAmount"; x: cell.size - width + 10; y: cell.size - height + 8; height: cell.size * 0.34; tone: Theme.teal }
        }
    }
}
