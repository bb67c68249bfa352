import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "AccountDeleteConfirmPopup"
    titleKey: "Account_Delete_Title"
    tone: Theme.red

    AccountDeleteConfirmPopup { id: popup; deletionScheduleEstimate: estimate }
    Icon { size: 200; source: "account_hourglass" }
    Well {
        width: frame.contentWidth
        height: Math.max(240, text.height + estimate.height + 3 * Theme.gap)

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            BodyText { id: text; width: parent.width; alignment: Qt.AlignCenter; textKey: "Account_Delete_Confirm_Description" }
            BodyText { id: estimate; objectName: "DeletionEstimate"; width: parent.width; alignment: Qt.AlignCenter; color: Theme.badInk }
        }
    }
    Button {
        objectName: "DeletionSupport"
        visible: popup.hasSupport
        width: 640
        sizeGroup: "AccountDeleteConfirmButtons"
        tone: Theme.blue
        textKey: "Account_Delete_Support_Button"
        onClicked: popup.ClickedContactSupport()
    }
    Button { objectName: "ConfirmDeletion"; width: 640; sizeGroup: "AccountDeleteConfirmButtons"; tone: Theme.red; textKey: "Account_Delete_Confirm_Button"; onClicked: popup.ClickedConfirm() }
}
