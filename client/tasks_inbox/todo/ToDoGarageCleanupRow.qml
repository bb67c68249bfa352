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

    ToDoGarageCleanupEventItem {
        id: item
        timer: badge.timer
        descriptionText: description
        statusText: status
        buttonText: open.label
        progressBar: progress
        checkmark: check
        endingSoonGo: endingSoon
    }
    OutlinedText { id: description; x: 30; y: 20; width: row.width - badge.width - 90; height: 66; fontSize: Theme.headingSize; tone: Theme.blue }
    TimerBadge { id: badge; anchors { right: parent.right; rightMargin: 30 } y: 26 }
    Badge { id: endingSoon; visible: false; anchors { right: badge.left; rightMargin: Theme.smallGap } y: 24; textKey: "ToDo_EndingSoon" }
    ProgressBar { id: progress; x: 30; y: 130; width: 480 }
    BodyText { id: status; x: 30; y: 110; width: 500; height: 100; fontSize: Theme.captionSize }
    Icon { id: check; x: progress.x + progress.width + 10; y: 118; size: 80; source: "icons/check" }
    Button {
        id: open
        objectName: "ToDoGarageOpen"
        anchors { right: parent.right; bottom: parent.bottom; margins: 30 }
        width: 230
        onClicked: item.OpenEventPopup()
    }
}
