import QtQuick
import Engine
import Client

// A merge goal of the map: what it asks for, and a button that takes the player to it.
Card {
    id: row
    objectName: "ToDoMergeGoalRow"
    width: 880
    height: 250
    radius: Theme.radius

    ToDoTaskMergeGoalItem {
        id: item
        requirements: [first.requirement, second.requirement, third.requirement]
        descriptionText: description
        buttonLabelText: go.label
        redDot: dot.indicator
    }
    BodyText { id: description; x: 36; y: 22; width: row.width - 72; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; fontSize: Theme.captionSize + 4; oneLineShrink: Theme.oneLineShrink }
    Row {
        x: 36
        y: 78
        spacing: Theme.smallGap

        ToDoRequirement { id: first; size: 120 }
        ToDoRequirement { id: second; size: 120 }
        ToDoRequirement { id: third; size: 120 }
    }
    ToDoActionButton {
        id: go
        objectName: "ToDoGo"
        anchors { right: parent.right; bottom: parent.bottom; margins: 36 }
        onClicked: item.ButtonTapped()

        RedDot { id: dot; x: parent.width - 30; y: -12 }
    }
}
