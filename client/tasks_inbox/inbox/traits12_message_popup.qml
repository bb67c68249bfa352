import QtQuick
import Engine
import Client

// A personality survey in full: what it is about, how long it runs, and what starting and finishing it pay.
PopupFrame {
    id: frame
    objectName: "Traits12MessagePopup"
    tone: Theme.purple

    Traits12InboxMessagePopup {
        id: popup
        headerLabel: frame.titleLabel
        contentText: content
        timer: left.timer
        startRewardParent: starting
        startRewardCells: startCells
        completeRewardParent: completing
        completeRewardCells: completeCells
        rewardCell: RewardCell { size: 150 }
    }
    Icon { size: 170; source: "survey_clipboard" }
    BodyText { id: content; objectName: "Traits12Content"; width: frame.contentWidth; wrap: true }
    TimerBadge { id: left; objectName: "Traits12TimeLeft" }
    Well {
        id: starting
        objectName: "Traits12StartRewards"
        width: frame.contentWidth
        height: startCells.y + startCells.height + 30

        Caption { id: startCaption; x: 30; y: 20; width: parent.width - 60; height: 50; alignment: Qt.AlignHCenter | Qt.AlignVCenter; textKey: "Traits12_StartRewards"; oneLineShrink: Theme.oneLineShrink }
        Row { id: startCells; objectName: "Traits12StartCells"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; spacing: 30 }
    }
    Well {
        id: completing
        objectName: "Traits12CompleteRewards"
        width: frame.contentWidth
        height: completeCells.y + completeCells.height + 30

        Caption { x: 30; y: 20; width: parent.width - 60; height: 50; alignment: Qt.AlignHCenter | Qt.AlignVCenter; textKey: "Traits12_CompleteRewards"; oneLineShrink: Theme.oneLineShrink }
        Row { id: completeCells; objectName: "Traits12CompleteCells"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; spacing: 30 }
    }
    Button { objectName: "Traits12Start"; width: 380; tone: Theme.purple; textKey: "Surveys_Inbox_Item_Button"; onClicked: popup.PositiveButtonAction() }
}
