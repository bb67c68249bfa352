import QtQuick
import Engine
import Client

// A reward of a board-event task: an item, or the icon of what it gives, with its amount.
Item {
    id: reward

    readonly property alias indicator: indicator

    objectName: "ToDoReward"
    width: 96
    height: 110

    ToDoRewardIndicator { id: indicator; itemFrame: frame; icon: icon; amount: amount }
    ItemFrame { id: frame; itemRoot: holder }
    ItemHolder { id: holder; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
    OutlinedText { id: amount; objectName: "ToDoRewardAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: parent.width; height: 40; fontSize: 34; sizeGroup: "ToDoAmounts" }
}
