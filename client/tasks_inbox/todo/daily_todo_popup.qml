import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "DailyTodoPopup"
    panelWidth: 1000

    DailyTodoPopup {
        id: popup
        headerLabel: frame.titleLabel
        contentLayoutGroup: rows
        itemFactory: factory
        scrollRect: view
    }
    ToDoPopupScaler {}
    ToDoItemFactory {
        id: factory
        targetParent: rows
        titleItem: ToDoTitleRow {}
        mergeGoalItemItem: ToDoMergeGoalRow {}
        unlockAreaItem: ToDoUnlockAreaRow {}
    }

    Well {
        width: frame.contentWidth
        height: Math.min(1240, Math.max(320, page.height))

        ScrollRect {
            id: view
            anchors.fill: parent
            horizontal: false

            Item {
                id: page
                width: view.width
                height: rows.height + Theme.gap

                Column { id: rows; objectName: "ToDoRows"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 24 }
            }
        }
        BodyText {
            objectName: "ToDoEmpty"
            visible: rows.children.length === 0
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
            alignment: Qt.AlignHCenter
            color: Theme.softInk
            textKey: "ToDo_Empty"
        }
    }
}
