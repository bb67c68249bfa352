import QtQuick
import Engine
import Client

// A general mail in the inbox.
Card {
    id: row

    /// A mail that runs out says when on a line of its own below the date, as a personality survey does, so that the
    /// date and the time left both read at a caption's full size in every language; the row keeps its height, so that
    /// the next mail's buttons come where a claimed one's were.
    readonly property bool runsOut: timer.text !== ""

    width: 860
    height: 220
    radius: Theme.radius

    GenericInboxItem {
        id: item
        titleText: title
        descriptionText: description
        labelButtonText: read.label
        timerText: timer
        deleteButton: remove
        dateLabel: date
        envelope: envelope
    }
    // Sealed until the mail is read.
    Icon { id: envelope; objectName: "MailEnvelope"; x: 28; y: 36; size: 120; source: "icons/mail" }
    Heading { id: title; objectName: "MailTitle"; x: 170; y: 24; width: 440; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxTitles" }
    // The titles and the subtitles of the list read at one size each, the subtitles in smaller letters whichever mails
    // are left.
    BodyText { id: description; objectName: "MailSubtitle"; x: 170; y: 82; width: 440; height: 50; fontSize: Theme.captionSize; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxSubtitles" }
    Caption { id: date; objectName: "MailDate"; x: 170; y: row.runsOut ? 130 : 148; width: 440; height: 40; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    Caption { id: timer; objectName: "MailEnds"; x: 170; y: 170; width: 440; height: 40; alignment: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.red.dark; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxEnds" }
    // The inbox's buttons are all of one size, so that their captions read alike from row to row.
    Button { id: read; objectName: "MailRead"; x: 630; y: 22; width: 200; height: 82; sizeGroup: "InboxButtons"; onClicked: item.ReadButtonClicked() }
    Button { id: remove; objectName: "MailDelete"; x: 630; y: 118; width: 200; height: 82; sizeGroup: "InboxButtons"; tone: Theme.red; textKey: "Inbox_Delete"; onClicked: item.DeleteButtonClicked() }
}
