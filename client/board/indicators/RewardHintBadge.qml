import QtQuick
import Engine
import Client

// A currency's icon and "+5" on a dark pill. C++ takes its `hint`.
Plate {
    id: badge

    readonly property alias hint: hint

    visible: false
    width: amount.x + amount.width + 0.4 * height
    height: 46
    radius: height / 2
    color: Theme.track

    RewardHint { id: hint; rewardAmountText: amount; rewardIcon: icon }
    Icon { id: icon; x: -4; y: -4; size: badge.height + 8 }
    Label { id: amount; anchors.verticalCenter: parent.verticalCenter; x: 1.2 * badge.height; fontSize: badge.height * 0.62 }
}
