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
    // Of one height whatever the number of mails, so that a claim leaves the inbox, and the next mail's button, where
    // they were; a fifth mail and more scroll.
    Well {
        readonly property int shownRows: 4
        width: frame.contentWidth
        height: shownRows * 220 + (shownRows - 1) * rows.spacing + 2 * rows.y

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
