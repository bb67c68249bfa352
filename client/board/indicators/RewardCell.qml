import QtQuick
import Engine
import Client

// A reward on a card, with its name below. C++ takes its `indicator`.
RewardTile {
    id: cell

    readonly property alias indicator: indicator

    onClicked: indicator.InfoButtonPressed()

    SkeletonRewardItemIndicator {
        id: indicator
        visualParent: cell.holder
        visualsGroup: cell.card
        image: cell.image
        amountParent: cell.amount
        amountLabel: cell.amount.label
        nameLabel: cell.name
        levelLabel: cell.level
        infoImage: cell.info
    }
}
