import QtQuick
import Engine
import Client

// A tier of patterns: its name, its dots and its reward, with a divider before every tier but the first. A tap
// opens the tier's panel where the owner says so.
Pressable {
    id: view

    property real dotSize: 19
    /// The side of the reward's picture under the dots.
    property real rewardSize: 72
    /// The tiers of one row name it here, and show their names at one size.
    property string nameSizeGroup
    readonly property alias pattern: pattern

    objectName: "CleanupPattern"
    width: 188
    height: column.height
    onClicked: pattern.OnInfoPressed()

    GarageCleanupPattern {
        id: pattern
        patternName: name
        patternDotsParent: dots
        divider: divider
        rewardIndicator: rewardIcon.indicator
        rewardSkeletonIndicator: rewardItem
    }

    Plate { id: divider; visible: false; x: -9; y: 20; width: 4; height: view.height - 40; radius: 2; color: Theme.hollowShade }
    Column {
        id: column
        width: parent.width
        spacing: 4

        // Room for two lines, so that a long name breaks in two rather than shrinking under a caption's size.
        Caption {
            id: name
            objectName: "PatternName"
            width: parent.width
            height: 84
            color: Theme.ink
            wrap: true
            oneLineShrink: 1
            sizeGroup: view.nameSizeGroup
        }
        Well {
            id: well
            anchors.horizontalCenter: parent.horizontalCenter
            width: 5 * view.dotSize + 4 * 6 + 24
            height: width
            radius: 20

            Grid {
                id: dots
                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 25
                    GarageCleanupPatternDotView { size: view.dotSize }
                }
            }
        }
        Item {
            objectName: "PatternReward"
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.rewardSize
            height: view.rewardSize

            Item {
                anchors.fill: parent

                SkeletonInfoItemIndicator { id: rewardItem; visualParent: rewardHolder; image: rewardImage }
                ItemHolder { id: rewardHolder; anchors.centerIn: parent; size: view.rewardSize - 2 }
                Icon { id: rewardImage; anchors.centerIn: parent; size: 0.78 * view.rewardSize; visible: false }
            }
            IndicatorIcon { id: rewardIcon; anchors.centerIn: parent; size: 0.86 * view.rewardSize }
        }
    }
}
