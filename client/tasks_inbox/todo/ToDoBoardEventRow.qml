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

    ToDoProgressBoardEventItem {
        headerLabel: header
        timer: badge.timer
        endingSoonGo: endingSoon
        taskContainer: tasks
        completedContainer: completed
        taskTemplate: ToDoBoardEventTaskRow {}
    }
    OutlinedText { id: header; x: 30; y: 20; width: row.width - badge.width - 90; height: 66; fontSize: Theme.headingSize; tone: Theme.gold }
    TimerBadge { id: badge; anchors { right: parent.right; rightMargin: 30 } y: 26 }
    Badge { id: endingSoon; visible: false; anchors { right: badge.left; rightMargin: Theme.smallGap } y: 24; textKey: "ToDo_EndingSoon" }
    Item {
        id: content
        x: 30
        y: 100
        width: row.width - 60
        height: tasks.visible ? tasks.height : completed.height

        Column { id: tasks; spacing: Theme.smallGap }
        BodyText { id: completed; visible: false; width: parent.width; height: 80; alignment: Qt.AlignCenter; textKey: "ToDo_EventCompleted" }
    }
}
