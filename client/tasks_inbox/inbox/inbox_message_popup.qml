import QtQuick
import Engine
import Client

// A general mail in full, with its rewards.
PopupFrame {
    id: frame
    objectName: "InboxMessagePopup"
    tone: Theme.blue

    InboxMessagePopup {
        id: popup
        headerLabel: frame.titleLabel
        messageExpiresText: expires
        contentText: content
        timeRemainingParent: remaining
        timeLeftText: left
        labelButtonText: action.label
        contentParent: rewards
        contentRewardParent: cells
        contentPackClaimedText: claimed
        currencyCell: MailRewardCurrencyCell {}
        itemCell: MailRewardItemCell {}
        rewardCell: MailRewardCell {}
    }
    BodyText { id: content; objectName: "MailContent"; width: frame.contentWidth; wrap: true }
    Row {
        id: remaining
        objectName: "MailExpires"
        spacing: Theme.smallGap
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 52; source: "icons/clock" }
        Caption { id: expires; anchors.verticalCenter: parent.verticalCenter; color: Theme.ink }
        Caption { id: left; anchors.verticalCenter: parent.verticalCenter; color: Theme.red.dark }
    }
    Well {
        id: rewards
        objectName: "MailRewards"
        width: frame.contentWidth
        height: Math.max(cells.height, claimed.text !== "" ? 120 : 0) + 60

        Row { id: cells; objectName: "MailRewardCells"; anchors.centerIn: parent; spacing: 30 }
        BodyText { id: claimed; anchors.centerIn: parent; width: parent.width - 60; alignment: Qt.AlignHCenter; color: Theme.softInk }
    }
    Button { id: action; objectName: "MailAction"; width: 380; onClicked: popup.PositiveButtonAction() }
}
