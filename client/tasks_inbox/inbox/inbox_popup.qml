import QtQuick
import Engine
import Client

// The inbox: a row for each mail.
PopupFrame {
    id: frame
    objectName: "InboxPopup"
    tone: Theme.blue
    panelWidth: 1000

    InboxPopup { id: popup; headerLabel: frame.titleLabel; scrollRect: view; itemFactory: factory; inboxEmptyText: empty }
    InboxItemFactory {
        id: factory
        targetParent: rows
        surveyInboxItem: SurveyInboxRow {}
        genericInboxItem: GenericInboxRow {}
        webViewInboxItem: WebViewInboxRow {}
        traits12SurveyInboxItem: Traits12InboxRow {}
    }
    Well {
        width: frame.contentWidth
        height: Math.min(1200, Math.max(360, rows.height + 40))

        ScrollRect {
            id: view
            anchors.fill: parent
            horizontal: false

            Column { id: rows; objectName: "InboxRows"; x: (view.width - width) / 2; y: 20; spacing: 20 }
        }
        BodyText {
            id: empty
            objectName: "InboxEmpty"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
            alignment: Qt.AlignHCenter
            color: Theme.softInk
        }
    }
}
