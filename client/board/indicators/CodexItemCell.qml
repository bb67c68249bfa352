import QtQuick
import Engine
import Client

// One level of a chain in the codex. C++ takes its `indicator`.
Pressable {
    id: cell

    readonly property alias indicator: indicator

    width: 170
    height: 170
    onClicked: indicator.InfoButtonPressed()

    SkeletonCodexItemIndicator {
        id: indicator
        visualParent: card.holder
        image: image
        indexLabel: card.levelLabel
        undiscovered: card.undiscovered
        highlight: card.highlight
        nextItemArrow: card.arrow
        rewardHint: hint.hint
        rewardIndicator: reward.indicator
    }
    ChainCard { id: card; anchors.fill: parent }
    Icon { id: image; anchors.centerIn: parent; size: 110 }
    IndicatorIcon { id: reward; anchors.centerIn: parent; size: 100 }
    // Above the card, since the level's number keeps its place below.
    RewardHintBadge { id: hint; objectName: "RewardHint"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
}
