import QtQuick
import Engine
import Client

// The progress on a story event's board, and at its end the button that collects its prizes.
PopupFrame {
    id: frame
    objectName: "EventProgressPopup"
    tone: Theme.teal

    EventProgressPopup {
        id: popup
        headerLabel: frame.titleLabel
        playerLevelProgressBar: bar
        playerLevelText: level
        experienceText: bar.label
        mainText: mainText
        collectedRewardsText: collectedHeading
        noRewardsText: noRewards
        allRewardsCollectedText: allCollected
        itemAmountFrameTemplate: ItemAmountCell { size: 140 }
        timerControl: timer.timer
        itemInfoIndicator: finalItem.frame
        claimTweenedButtonLabelText: claim.label
        claimTweenedButton: claim
        playEventHeaderText: playHeading
        rewardItemSlots: [slot0, slot1, slot2]
        scrollListContent: collected
        eventImages: ["events/story_quessa", "events/story_tin_can", "events/story_orrith"]
    }

    Well {
        width: frame.contentWidth
        height: 190

        Picture { anchors.fill: parent; anchors.margins: 8; source: popup.eventBackGroundImage }
        OutlinedText { id: playHeading; objectName: "EventProgressPlayHeading"; x: 24; y: 14; width: parent.width - 330; height: 64; fontSize: 44; alignment: Qt.AlignLeft | Qt.AlignVCenter }
        TimerBadge { id: timer; objectName: "EventProgressTimer"; anchors { right: parent.right; top: parent.top; margins: 18 } }
    }
    Row {
        spacing: Theme.smallGap

        Item {
            width: 110
            height: 110

            Icon { anchors.fill: parent; source: "icons/star" }
            OutlinedText { id: level; objectName: "EventProgressLevel"; anchors { centerIn: parent; verticalCenterOffset: 6 } width: 70; height: 54; fontSize: 46; tone: Theme.gold }
        }
        ProgressBar { id: bar; objectName: "EventProgressBar"; label.objectName: "EventProgressPoints"; anchors.verticalCenter: parent.verticalCenter; width: frame.contentWidth - 110 - Theme.smallGap; height: 64; tone: Theme.teal }
    }
    BodyText { id: mainText; objectName: "EventProgressText"; width: frame.contentWidth }
    Well {
        width: frame.contentWidth
        height: 214

        Row {
            anchors.centerIn: parent
            spacing: 60

            Item { id: slot0; objectName: "EventProgressSlot0"; width: 140; height: 171 }
            Item { id: slot1; objectName: "EventProgressSlot1"; width: 140; height: 171 }
            Item { id: slot2; objectName: "EventProgressSlot2"; width: 140; height: 171 }
        }
        BodyText { id: allCollected; objectName: "EventProgressAllCollected"; anchors.centerIn: parent; width: parent.width - 60 }
    }
    Row {
        spacing: Theme.gap

        Column {
            spacing: 6

            Caption { textKey: "EventProgress_FinalItem"; width: 170; color: Theme.ink }
            ItemCell { id: finalItem; objectName: "EventProgressFinalItem"; size: 170 }
        }
        Column {
            width: frame.contentWidth - 170 - Theme.gap
            spacing: 6

            Caption { id: collectedHeading; objectName: "EventProgressCollectedHeading"; width: parent.width; color: Theme.ink }
            Item {
                width: parent.width
                height: 171

                // Every story event has five kinds of prize, more than the row holds, so it scrolls.
                ScrollRect {
                    objectName: "EventProgressCollectedScroll"
                    anchors.fill: parent
                    horizontal: true
                    vertical: false

                    Row { id: collected; objectName: "EventProgressCollected"; spacing: 8 }
                }
                BodyText { id: noRewards; objectName: "EventProgressNoRewards"; anchors.centerIn: parent; width: parent.width; color: Theme.softInk }
            }
        }
    }
    Button { id: claim; objectName: "EventProgressClaim"; width: 420; onClicked: popup.PositiveActionButton() }
}
