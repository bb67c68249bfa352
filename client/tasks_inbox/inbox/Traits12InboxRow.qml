import QtQuick
import Engine
import Client

// A personality survey of an outside service, with the time that is left for it.
Card {
    id: row

    width: 860
    height: 250
    radius: Theme.radius

    Traits12SurveyInboxItem {
        id: item
        titleLabel: title
        bodyLabel: body
        dateLabel: date
        timeLeftText: left
        timeLeftParent: leftGroup
        rewardIndicator: reward.indicator
        rewardHint: hint.hint
    }
    Icon { x: 28; y: 36; size: 120; source: "survey_clipboard" }
    IndicatorIcon { id: reward; x: 98; y: 120; size: 64 }
    Heading { id: title; objectName: "MailTitle"; x: 170; y: 24; width: 440; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxTitles" }
    BodyText { id: body; objectName: "MailSubtitle"; x: 170; y: 82; width: 440; height: 50; fontSize: Theme.captionSize; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxSubtitles" }
    Caption { id: date; objectName: "MailDate"; x: 170; y: 140; width: Math.min(implicitWidth, 240); height: 40; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    // The time left reads as every mail's does, in red letters of the same size, here below the date and the reward.
    Item {
        id: leftGroup
        x: 170
        y: 190
        width: 440
        height: 40
        Caption { id: left; objectName: "MailEnds"; anchors.fill: parent; alignment: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.red.dark; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxEnds" }
    }
    // After the date, which reads whole at a caption's size in every language.
    RewardHintBadge { id: hint; x: date.x + date.width + Theme.smallGap; y: 138 }
    // Of the size of every mail's buttons, the two in the middle of the taller row.
    Button { objectName: "Traits12Read"; x: 630; y: 36; width: 200; height: 82; sizeGroup: "InboxButtons"; tone: Theme.blue; textKey: "Inbox_Read"; onClicked: item.ReadButtonClicked() }
    Button { objectName: "Traits12Delete"; x: 630; y: 132; width: 200; height: 82; sizeGroup: "InboxButtons"; tone: Theme.red; textKey: "Inbox_Delete"; onClicked: item.DeleteButtonClicked() }
}
