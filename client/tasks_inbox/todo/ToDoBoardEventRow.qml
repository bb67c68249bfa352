import QtQuick
import Engine
import Client

// A running board event with its open tasks, and its time left.
Card {
    id: row
    objectName: "ToDoBoardEventRow"
    width: 880
    height: content.y + content.height + 30
    radius: Theme.radius
    tone: Theme.gold

    // The title, its info button and the timer, whose clock stands out to the left of its pill, a gap apart.
    readonly property real headerGap: 20
    /// Between the ending-soon badge and the timer below it, which keeps the badge above the info button and the title.
    readonly property real badgeGap: 10

    ToDoProgressBoardEventItem {
        id: item
        // First in the list, the room above it holds the ending-soon badge, which stands out above the card.
        firstElementTopPadding: 50
        headerLabel: header
        timer: badge.timer
        rewardProgressBar: rewards.bar
        progressBarButton: rewardsTap
        infoButtonGo: info
        endingSoonGo: endingSoon
        taskContainer: tasks
        completedContainer: completed
    }
    OutlinedText { id: header; objectName: "ToDoBoardEventTitle"; sizeGroup: "ToDoEventTitles"; x: 30; y: 20; width: row.width - 2 * x - badge.width - badge.height / 2 - info.width - 2 * row.headerGap; height: 66; fontSize: Theme.headingSize; tone: Theme.gold }
    RoundButton {
        id: info
        objectName: "ToDoBoardEventInfo"
        x: header.x + header.width + row.headerGap
        y: 18
        size: 72
        tone: Theme.gold
        symbol: "symbols/info"
        onClicked: item.InfoButtonTapped()
    }
    MultiLevelRewardBar { id: rewards; x: 30; y: 96; width: row.width - 60; height: 210 }
    // The bar and its level, but not its chest, which opens what the event keeps for its end.
    Pressable {
        id: rewardsTap
        objectName: "ToDoBoardEventRewards"
        x: rewards.x
        y: rewards.y
        width: rewards.width - 170
        height: rewards.height
        onClicked: item.ProgressBarTapped()
    }
    TimerBadge { id: badge; objectName: "ToDoBoardEventTimer"; anchors { right: parent.right; rightMargin: 30 } y: 26 }
    // As tall as the timer's pill and in its letters, so that it reads as the time below it: at the card's top right,
    // standing out above its edge, where it takes no room from the title's line.
    Badge { id: endingSoon; objectName: "ToDoBoardEventEndingSoon"; visible: false; anchors { right: badge.right; bottom: badge.top; bottomMargin: row.badgeGap } height: badge.height; label.fontSize: badge.label.fontSize; textKey: "ToDo_EndingSoon" }
    Item {
        id: content
        x: 30
        y: rewards.y + rewards.height + 16
        width: row.width - 60
        height: tasks.visible ? tasks.height : completed.height

        Column { id: tasks; spacing: Theme.smallGap }
        BodyText { id: completed; visible: false; width: parent.width; height: 80; alignment: Qt.AlignCenter; textKey: "ToDo_EventCompleted" }
    }
}
