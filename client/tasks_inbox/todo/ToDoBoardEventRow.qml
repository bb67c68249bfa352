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
    /// Between the ending-soon badge and the timer's clock.
    readonly property real badgeGap: 10

    ToDoProgressBoardEventItem {
        id: item
        headerLabel: header
        timer: badge.timer
        rewardProgressBar: rewards.bar
        progressBarButton: rewardsTap
        infoButtonGo: info
        endingSoonGo: endingSoon
        taskContainer: tasks
        completedContainer: completed
    }
    OutlinedText { id: header; objectName: "ToDoBoardEventTitle"; sizeGroup: "ToDoEventTitles"; x: 30; y: 20; width: row.width - 2 * x - badge.width - badge.height / 2 - info.width - 2 * row.headerGap - (endingSoon.visible ? endingSoon.width + row.badgeGap : 0); height: 66; fontSize: Theme.headingSize; tone: Theme.gold }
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
    // Before the timer's clock, clear of it, on the title's line, which gives way to it.
    Badge { id: endingSoon; objectName: "ToDoBoardEventEndingSoon"; visible: false; anchors { right: badge.left; rightMargin: badge.height / 2 + row.badgeGap; verticalCenter: badge.verticalCenter } height: 40; textKey: "ToDo_EndingSoon" }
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
