import QtQuick
import Engine
import Client

// A seasonal event's reward track: the bar that fills with the player's points, and the list of every level's reward.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventRewardInfoPopup"
    titleKey: "SeasonalEvent_Rewards_Title"
    tone: Theme.purple

    SeasonalEventRewardInfoPopup {
        id: popup
        titleLabel: name
        timer: countdown.timer
        rewardsScrollRect: list
        rewardsParent: rows
        rewardTemplate: MilestoneRow {}
        endingSoonParent: endingSoon
        levelProgressBar: track.bar
        eventInfoPopupButton: info
    }

    Item {
        id: header

        // Between the name, the ending-soon mark and the timer's clock, which stands out to the left of its pill.
        readonly property real gap: 14
        readonly property real clockBegins: countdown.x - countdown.height / 2

        width: frame.contentWidth
        height: 80

        // Up to the ending-soon mark or the timer, whose text a longer language makes wide.
        Heading { id: name; objectName: "RewardTrackName"; width: (endingSoon.visible ? endingSoon.x : header.clockBegins) - header.gap; height: parent.height; alignment: Qt.AlignLeft | Qt.AlignVCenter }
        Plate {
            id: endingSoon
            objectName: "RewardTrackEndingSoon"
            visible: false
            anchors { right: countdown.left; rightMargin: countdown.height / 2 + header.gap; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
            radius: 26
            color: Theme.red.base
            borderWidth: Theme.outline
            borderColor: Theme.red.edge

            Symbol { anchors.centerIn: parent; tone: Theme.red; size: 32; source: "symbols/exclamation" }
        }
        TimerBadge { id: countdown; objectName: "RewardTrackTimer"; anchors { right: info.left; rightMargin: 14; verticalCenter: parent.verticalCenter } }
        RoundButton { id: info; objectName: "RewardTrackInfo"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 72; symbol: "symbols/info"; onClicked: popup.InfoButtonClicked() }
    }
    MultiLevelRewardBar { id: track; width: frame.contentWidth; tone: Theme.gold }
    Well {
        width: frame.contentWidth
        height: 600

        ScrollRect {
            id: list
            anchors.fill: parent
            horizontal: false

            Column { id: rows; objectName: "Milestones"; x: (list.width - 760) / 2; topPadding: 14; bottomPadding: 14 }
        }
    }
    Row {
        spacing: Theme.gap

        Button { objectName: "RewardTrackChest"; width: 320; sizeGroup: "RewardTrackButtons"; tone: Theme.gold; icon: "events/reward_chest"; textKey: "SeasonalEvent_Rewards_Chest"; onClicked: popup.ChestButtonClicked() }
        Button { objectName: "RewardTrackPlay"; width: 400; sizeGroup: "RewardTrackButtons"; textKey: "SeasonalEvent_Rewards_Play"; onClicked: popup.PlayButtonClicked() }
    }
}
