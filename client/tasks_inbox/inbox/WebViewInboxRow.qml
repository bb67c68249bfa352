import QtQuick
import Engine
import Client

// A mail whose body is a web page.
Card {
    id: row

    width: 860
    height: 220
    radius: Theme.radius

    WebViewInboxItem { id: item; titleText: title; descriptionText: description; labelButtonText: read.label; dateLabel: date }
    Icon { x: 28; y: 36; size: 120; source: "icons/mail" }
    Heading { id: title; objectName: "MailTitle"; x: 170; y: 24; width: 440; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxTitles" }
    // The subtitles of the list read at one size.
    BodyText { id: description; objectName: "MailSubtitle"; x: 170; y: 82; width: 440; height: 50; fontSize: Theme.captionSize; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxSubtitles" }
    Caption { id: date; objectName: "MailDate"; x: 170; y: 148; width: 440; height: 40; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    // Of the size of every mail's buttons, in the middle of its row.
    Button { id: read; objectName: "WebMailRead"; x: 630; y: 69; width: 200; height: 82; sizeGroup: "InboxButtons"; onClicked: item.ShowWebPage() }
}
