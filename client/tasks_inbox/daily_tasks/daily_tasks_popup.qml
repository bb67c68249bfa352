import QtQuick
import Engine
import Client

// The day's tasks, the bar of those done and the chest at its end.
PopupFrame {
    id: frame
    objectName: "DailyTasksPopup"
    tone: Theme.gold
    panelWidth: 1000

    DailyTasksPopupMenuSection {
        id: popup
        headerLabel: frame.titleLabel
        scrollRect: view
        bottomSection: rows
        taskRow: DailyTaskRow {}
        timeLeftLabel: timeLeft
        stepsDoneLabel: bar.label
        progressbarFill: bar
        chest: chest
        chestItem: chestFrame
        completeClaimButton: claim.tweened
        completeClaimLabel: claim.label
    }

    Row {
        spacing: Theme.smallGap
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 56; source: "icons/clock" }
        Caption { id: timeLeft; objectName: "TimeLeft"; anchors.verticalCenter: parent.verticalCenter; color: Theme.ink }
    }
    Item {
        width: frame.contentWidth
        height: 190

        ProgressBar { id: bar; objectName: "DailyTasksBar"; anchors.verticalCenter: parent.verticalCenter; width: 480; height: 64; tone: Theme.gold }
        Item {
            id: chest
            objectName: "DailyChest"
            x: 500
            width: 180
            height: 180

            ItemFrame { id: chestFrame; itemRoot: chestHolder }
            Icon { anchors.centerIn: parent; size: 200; source: "symbols/rays"; color: Theme.gold.light; visible: claim.visible }
            ItemHolder { id: chestHolder; x: 90 - width / 2; y: 90 - height / 2; size: 160 }
        }
        Button { id: claim; objectName: "DailyChestClaim"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 200; tone: Theme.gold; onClicked: popup.ClaimCompleteReward() }
    }
    Well {
        width: frame.contentWidth
        height: Math.min(1060, rows.height + 40)

        ScrollRect {
            id: view
            anchors.fill: parent
            horizontal: false

            Column { id: rows; objectName: "DailyTaskRows"; x: (view.width - width) / 2; y: 20; spacing: 20 }
        }
    }
}
