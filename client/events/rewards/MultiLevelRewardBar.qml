import QtQuick
import Engine
import Client

// The reward bar of a timed event: the level reached in a star, the bar with a reward above each level's point, and
// the chest of an event that pays at its end. Hosts hand `bar` to their C++ and set it up with the event.
Item {
    id: root

    readonly property alias bar: component
    property Tone tone: Theme.gold

    objectName: "MultiLevelRewardBar"
    implicitWidth: 880
    implicitHeight: 236

    MultiLevelRewardProgressBar {
        id: component
        progressSlider: slider
        rewardElementParent: cells
        rewardElementTemplate: LevelRewardCell {}
        singleRewardElementTemplate: LevelRewardCell { size: 128 }
        progressParent: progress
        levelParent: level
        levelText: levelNumber
        rewardChest: chest
        chestAnimator: chestAnimator
        pointsText: slider.label
    }

    Item {
        id: progress
        objectName: "RewardBarProgress"
        anchors { left: level.horizontalCenter; right: chest.visible ? chest.horizontalCenter : parent.right; bottom: parent.bottom; bottomMargin: 26 }
        height: 60

        ProgressBar {
            id: slider
            objectName: "RewardBarSlider"
            label.objectName: "RewardBarPoints"
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: chest.visible ? 40 : 64
            tone: root.tone
        }
        // A level's pin stands where the fill ends once the level is reached, so that the fill shows how near each
        // reward is.
        Item {
            id: cells
            anchors { left: slider.left; right: slider.right; bottom: slider.top; bottomMargin: 28 }
            height: 118
        }
    }
    Item {
        id: level
        objectName: "RewardBarLevel"
        anchors { left: parent.left; verticalCenter: progress.verticalCenter }
        width: 128
        height: 128

        Icon { anchors.fill: parent; source: "icons/star" }
        OutlinedText { id: levelNumber; objectName: "RewardBarLevelText"; anchors { centerIn: parent; verticalCenterOffset: 6 } width: 80; height: 60; fontSize: 52; tone: Theme.gold }
    }
    Pressable {
        id: chest
        objectName: "RewardBarChest"
        anchors { right: parent.right; verticalCenter: progress.verticalCenter; verticalCenterOffset: -14 }
        width: 150
        height: 150
        onClicked: component.RewardChestClicked()

        Icon { id: chestPicture; anchors.fill: parent; source: "events/reward_chest" }
        StateAnimator {
            id: chestAnimator

            AnimatorState {
                name: "Idle"
                KeyTrack { target: chestPicture; property: "scale"; keys: [[0, 1]] }
            }
            AnimatorState {
                name: "Chest_Add_Item"
                KeyTrack { target: chestPicture; property: "scale"; keys: [[0, 1], [0.12, 1.2, "OutQuad"], [0.4, 0.94, "InOutSine"], [0.6, 1, "OutBack"]] }
                KeyTrack { target: chestPicture; property: "rotation"; keys: [[0, 0], [0.1, -8], [0.25, 7], [0.4, -4], [0.6, 0]] }
            }
            transitions: [AnimatorTransition { from: "Chest_Add_Item"; to: "Idle"; atEnd: true }]
        }
    }
}
