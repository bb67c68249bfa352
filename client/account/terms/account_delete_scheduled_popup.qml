import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "AccountDeleteScheduledPopup"
    titleKey: "Account_Delete_Title"
    tone: Theme.red
    closable: popup.closable

    AccountDeleteScheduledPopup { id: popup; deleteStatus: status; cancelButton: cancel; doneButton: done }
    Icon { size: 200; source: "account_hourglass" }
    Well {
        width: frame.contentWidth
        height: Math.max(200, status.height + 2 * Theme.gap)

        BodyText { id: status; objectName: "DeletionStatus"; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; alignment: Qt.AlignCenter }
    }
    Button {
        objectName: "DeletionSupport"
        visible: popup.hasSupport
        width: 640
        sizeGroup: "AccountDeleteScheduledButtons"
        tone: Theme.blue
        textKey: "Account_Delete_Support_Button"
        onClicked: popup.ClickedContactSupport()
    }
    Button { id: cancel; objectName: "CancelDeletion"; width: 640; sizeGroup: "AccountDeleteScheduledButtons"; textKey: "Account_Delete_Cancel_Button"; onClicked: popup.ClickedCancelDeletion() }
    Button { id: done; objectName: "DeletionDone"; width: 640; sizeGroup: "AccountDeleteScheduledButtons"; textKey: "Account_Delete_Done_Button"; onClicked: popup.ClickedDone() }
}
