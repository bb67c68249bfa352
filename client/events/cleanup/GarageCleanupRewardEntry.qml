import QtQuick
import Engine
import Client

// A reward of a fill or a pattern: an item with its info mark, or a currency with its amount.
Pressable {
    id: entry

    property real size: 150

    objectName: "CleanupReward"
    width: size
    height: size
    onClicked: reward.OnRewardClicked()

    GarageCleanupFillReward {
        id: reward
        rewardIndicator: currency.indicator
        rewardHint: hint.hint
        rewardSkeletonIndicator: item
        infoButton: info
    }
    Card { anchors.fill: parent; radius: entry.size * 0.2 }
    Item {
        anchors.fill: parent

        SkeletonInfoItemIndicator { id: item; visualParent: holder; image: itemImage }
        ItemHolder { id: holder; anchors.centerIn: parent; size: entry.size * 0.74 }
        Icon { id: itemImage; anchors.centerIn: parent; size: entry.size * 0.6; visible: false }
    }
    IndicatorIcon { id: currency; anchors { centerIn: parent; verticalCenterOffset: -10 } size: entry.size * 0.56 }
    RewardHintBadge { id: hint; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 } }
    Icon { id: info; visible: false; x: entry.size - 0.8 * size; y: -0.2 * size; size: entry.size * 0.28; source: "icons/info" }
}
