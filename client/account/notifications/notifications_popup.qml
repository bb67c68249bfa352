import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "NotificationsPopup"
    titleKey: "Notification_Title"

    NotificationsPopup { id: popup; settingTemplate: NotificationSettingRow {} scrollListContent: rows }
    Icon { size: 200; source: "account/bell" }
    BodyText { width: frame.contentWidth; textKey: "Notification_Description" }
    Column { id: rows; objectName: "Rows"; spacing: Theme.smallGap }
}
