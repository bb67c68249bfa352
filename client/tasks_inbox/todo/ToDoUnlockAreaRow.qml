import QtQuick
import Engine
import Client

// An area of the estate that opens at a player level, and a button that takes the player to it.
Card {
    id: row
    objectName: "ToDoUnlockAreaRow"
    width: 880
    height: 200
    radius: Theme.radius

    ToDoTaskUnlockAreaItem {
        id: item
        descriptionText: description
        unlocksAtText: unlocksAt
        playerLevelText: level.label
        buttonLabelText: go.label
        redDot: dot.indicator
    }
    BodyText { id: description; x: 36; y: 26; width: go.x - x - Theme.smallGap; height: 70; alignment: Qt.AlignLeft | Qt.AlignVCenter; fontSize: Theme.captionSize + 4; oneLineShrink: Theme.oneLineShrink }
    Row {
        x: 36
        y: 104
        spacing: Theme.smallGap

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 64; source: "icons/lock" }
        BodyText { id: unlocksAt; anchors.verticalCenter: parent.verticalCenter; wrap: false; color: Theme.softInk }
        Badge { id: level; anchors.verticalCenter: parent.verticalCenter; height: 64; tone: Theme.blue; text: "1" }
    }
    ToDoActionButton {
        id: go
        objectName: "ToDoGo"
        anchors { right: parent.right; bottom: parent.bottom; margins: 36 }
        onClicked: item.ButtonTapped()

        RedDot { id: dot; x: parent.width - 30; y: -12 }
    }
}
