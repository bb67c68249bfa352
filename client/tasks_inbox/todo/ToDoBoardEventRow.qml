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
    OutlinedText { id: header; objectName: "ToDoBoardEventTitle"; x: 30; y: 20; width: row.width - 2 * x - badge.width - badge.height / 2 - info.width - 2 * row.headerGap; height: 66; fontSize: Theme.headingSize; tone: Theme.gold }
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
    // On the timer's corner: the title's line and the bar's have no room for it in a longer language.
    Badge { id: endingSoon; visible: false; anchors { right: badge.right; bottom: badge.top; bottomMargin: -18 } height: 46; textKey: "ToDo_EndingSoon" }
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
