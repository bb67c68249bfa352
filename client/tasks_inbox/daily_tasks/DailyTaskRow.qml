import QtQuick
import Engine
import Client

// A slot of the daily tasks: what it wants, what it pays, and the button that hands one in.
Card {
    id: row

    /// Its place among the day's tasks, from 1: the day may hold the same task twice, and the number tells them apart.
    property int slotNumber: 0

    width: 860
    height: 300
    radius: Theme.radius

    DailyTask {
        id: task
        requirementItem: wanted.item
        rewardItem: pays.item
        completeButton: complete.tweened
        disabledButton: disabled
        cannotCompleteText: done
    }
    DailyTaskItemCell { id: wanted; objectName: "Wanted"; x: 40; y: 22; isRequirement: true; nameSizeGroup: "DailyTaskNames" }
    Badge { objectName: "SlotNumber"; x: 10; y: 8; height: 54; tone: Theme.wood; text: row.slotNumber > 0 ? String(row.slotNumber) : ""; visible: row.slotNumber > 0 }
    Icon { x: 236; y: 84; size: 56; source: "symbols/forward"; color: Theme.wood.base }
    DailyTaskItemCell { id: pays; objectName: "Pays"; x: 316; y: 22; nameSizeGroup: "DailyTaskNames" }

    // The missing item's words take two lines in most languages: at the size of body text they keep clear of the
    // button's top and bottom, and the hand-in's words read at their size beside them.
    Button { id: complete; objectName: "HandIn"; x: 540; y: 88; width: 280; textKey: "DailyTask_HandIn"; label.fontSize: Theme.bodySize; sizeGroup: "DailyTaskButtons"; onClicked: task.CompleteDailyTask() }
    Button { id: disabled; objectName: "Missing"; x: 540; y: 88; width: 280; interactable: false; textKey: "DailyTask_Missing"; label.fontSize: Theme.bodySize; sizeGroup: "DailyTaskButtons" }
    Item {
        id: done
        objectName: "Done"
        x: 540
        y: 70
        width: 280
        height: 120

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 84; source: "daily_tasks_done" }
        Caption { y: 86; width: parent.width; height: 36; alignment: Qt.AlignHCenter; textKey: "DailyTask_Done"; color: Theme.green.dark }
    }
}
