import QtQuick
import Engine
import Client

// One level of a reward track: its number in a star, the bar from the level before, the reward, and a lock or a tick.
Pressable {
    id: row

    objectName: "MilestoneRow"
    width: 760
    height: 150
    onClicked: milestone.InfoButtonPressed()

    MilestoneRewardItemIndicator {
        id: milestone
        visualParent: holder
        visualsGroup: reward
        image: rewardImage
        amountParent: amount
        amountLabel: amount.label
        levelLabel: level
        progressSlider: bar
        infoImage: info
        lockImage: lock
        claimedImage: tick
        milestoneImage: star
        milestoneIncompleteSprite: "seasonal/milestone_star_grey"
        milestoneCompleteSprite: "icons/star"
    }

    Card { anchors.fill: parent; anchors.margins: 6; radius: 36 }
    Item {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 110

        Picture { id: star; anchors.fill: parent; source: "seasonal/milestone_star_grey" }
        OutlinedText { id: level; objectName: "MilestoneLevel"; anchors { centerIn: parent; verticalCenterOffset: 5 } width: 70; height: 50; fontSize: 42; tone: Theme.gold }
    }
    ProgressBar { id: bar; objectName: "MilestoneBar"; x: 150; anchors.verticalCenter: parent.verticalCenter; width: 330; height: 40; tone: Theme.gold }
    Card {
        id: reward
        x: 510
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120
        radius: 30

        ItemHolder { id: holder; anchors.centerIn: parent; size: 96 }
        Icon { id: rewardImage; anchors.centerIn: parent; size: 84 }
        Icon { id: info; visible: false; x: parent.width - 0.75 * size; y: -0.25 * size; size: 38; source: "icons/info" }
        Badge { id: amount; x: parent.width - width + 8; y: parent.height - height + 4; height: 40; tone: Theme.teal }
    }
    Icon { id: lock; objectName: "MilestoneLock"; x: 660; anchors.verticalCenter: parent.verticalCenter; size: 76; source: "icons/lock" }
    Icon { id: tick; objectName: "MilestoneClaimed"; visible: false; x: 660; anchors.verticalCenter: parent.verticalCenter; size: 76; source: "icons/check" }
}
