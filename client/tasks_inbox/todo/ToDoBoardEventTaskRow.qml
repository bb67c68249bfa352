import QtQuick
import Engine
import Client

// One open task of a board event: what it asks for, what it gives, and a button that completes it or goes to play.
Plate {
    id: row
    objectName: "ToDoBoardEventTaskRow"
    width: 820
    height: 230
    radius: Theme.radius
    color: Theme.paper
    borderWidth: 3
    borderColor: Theme.hollowShade

    ToDoTaskBoardEventTaskItem {
        id: item
        requirements: [first.requirement, second.requirement]
        reward1Indicator: reward1.indicator
        reward2Indicator: reward2.indicator
        descriptionText: description
        buttonLabelText: action.label
        redDot: dot.indicator
    }
    BodyText { id: description; x: 28; y: 18; width: row.width - 56; height: 50; alignment: Qt.AlignLeft | Qt.AlignVCenter; fontSize: Theme.captionSize; oneLineShrink: Theme.oneLineShrink }
    // Two items asked for and two rewards take narrower cells, so that the rewards end a gap before the button, with
    // room for the amounts at their size.
    Row {
        readonly property bool full: second.visible && reward2.visible
        readonly property real cellSize: full ? 100 : 112

        x: 28
        y: 72
        spacing: Theme.smallGap

        ToDoRequirement { id: first; size: parent.cellSize }
        ToDoRequirement { id: second; size: parent.cellSize }
        Symbol { anchors.verticalCenter: parent.verticalCenter; size: 48; source: "symbols/forward"; tone: Theme.wood }
        ToDoReward { id: reward1; anchors.verticalCenter: parent.verticalCenter; width: parent.full ? 88 : 96 }
        ToDoReward { id: reward2; anchors.verticalCenter: parent.verticalCenter; width: parent.full ? 88 : 96 }
    }
    ToDoActionButton {
        id: action
        objectName: "ToDoTaskAction"
        anchors { right: parent.right; bottom: parent.bottom; margins: 28 }

        onClicked: item.ButtonTapped()
        RedDot { id: dot; x: parent.width - 30; y: -12 }
    }
}
