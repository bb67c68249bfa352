import QtQuick
import Engine
import Client

// A running garage clean-up event: how far its board is filled, or what comes next.
Card {
    id: row
    objectName: "ToDoGarageCleanupRow"
    width: 880
    height: 240
    radius: Theme.radius
    tone: Theme.blue

    // The title, its info button and the timer, whose clock stands out to the left of its pill, a gap apart.
    readonly property real headerGap: 20
    /// Between the ending-soon badge and the timer below it, which keeps the badge above the info button and the title.
    readonly property real badgeGap: 10

    ToDoGarageCleanupEventItem {
        id: item
        // First in the list, the room above it holds the ending-soon badge, which stands out above the card.
        firstElementTopPadding: 50
        timer: badge.timer
        descriptionText: description
        statusText: status
        buttonText: open.label
        progressBar: progress
        progressBarRewardSkeletonIndicator: patternFrame
        progressBarRewardIndicator: patternReward.indicator
        checkmark: check
        endingSoonGo: endingSoon
    }
    OutlinedText { id: description; objectName: "ToDoGarageTitle"; sizeGroup: "ToDoEventTitles"; x: 30; y: 20; width: row.width - 2 * x - badge.width - badge.height / 2 - info.width - 2 * row.headerGap; height: 66; fontSize: Theme.headingSize; tone: Theme.blue }
    RoundButton {
        id: info
        objectName: "ToDoGarageInfo"
        x: description.x + description.width + row.headerGap
        y: 18
        size: 72
        tone: Theme.blue
        symbol: "symbols/info"
        onClicked: item.OpenInfoPopup()
    }
    TimerBadge { id: badge; objectName: "ToDoGarageTimer"; anchors { right: parent.right; rightMargin: 30 } y: 26 }
    // As tall as the timer's pill and in its letters, so that it reads as the time below it: at the card's top right,
    // standing out above its edge, where it takes no room from the title's line.
    Badge { id: endingSoon; objectName: "ToDoGarageEndingSoon"; visible: false; anchors { right: badge.right; bottom: badge.top; bottomMargin: row.badgeGap } height: badge.height; label.fontSize: badge.label.fontSize; textKey: "ToDo_EndingSoon" }
    // Short enough that its reward and the check after it keep clear of the button.
    ProgressBar { id: progress; x: 30; y: 130; width: 360 }
    // What the highlighted pattern pays; a tap shows those patterns in the event's popup.
    Pressable {
        id: patternRewardButton
        objectName: "ToDoGarageReward"
        visible: progress.visible
        x: progress.x + progress.width + 10
        y: 100
        width: 96
        height: 110
        onClicked: item.OnPressProgressBarReward()

        Item {
            id: patternItem
            objectName: "ToDoGarageRewardItem"
            anchors.fill: parent
            visible: false
            ItemFrame { id: patternFrame; itemRoot: patternHolder }
            ItemHolder { id: patternHolder; anchors.centerIn: parent; size: 84 }
        }
        ToDoReward { id: patternReward; objectName: "ToDoGarageRewardOther"; visible: false }
    }
    // It ends a gap before the check, where that shows beside it.
    BodyText { id: status; objectName: "ToDoGarageStatus"; x: 30; y: 110; width: (check.visible ? check.x - Theme.smallGap : 530) - x; height: 100; fontSize: Theme.captionSize }
    // Between the pattern's reward and the button, a gap clear of each.
    Icon { id: check; objectName: "ToDoGarageCheck"; x: patternRewardButton.x + patternRewardButton.width + 4; y: 122; size: 72; source: "icons/check" }
    ToDoActionButton {
        id: open
        objectName: "ToDoGarageOpen"
        anchors { right: parent.right; bottom: parent.bottom; margins: 30 }
        onClicked: item.OpenEventPopup()
    }
}
