import QtQuick
import Engine
import Client

// A survey of the game's own in the inbox, with the reward that it promises.
Card {
    id: row

    width: 860
    height: 220
    radius: Theme.radius

    SurveyInboxItem {
        id: item
        titleText: title
        descriptionText: description
        labelButtonText: start.label
        rewardIndicator: reward.indicator
        rewardHint: hint.hint
        dateLabel: date
    }
    Icon { x: 28; y: 36; size: 120; source: "survey_clipboard" }
    IndicatorIcon { id: reward; x: 98; y: 120; size: 64 }
    Heading { id: title; objectName: "MailTitle"; x: 170; y: 24; width: 440; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxTitles" }
    // The subtitles of the list read at one size.
    BodyText { id: description; objectName: "MailSubtitle"; x: 170; y: 82; width: 440; height: 50; fontSize: Theme.captionSize; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink; sizeGroup: "InboxSubtitles" }
    Caption { id: date; objectName: "MailDate"; x: 170; y: 148; width: Math.min(implicitWidth, 240); height: 40; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    // After the date, which reads whole at a caption's size in every language.
    RewardHintBadge { id: hint; x: date.x + date.width + Theme.smallGap; y: 146 }
    // Of the size of every mail's buttons, in the middle of its row.
    Button { id: start; objectName: "SurveyStart"; x: 630; y: 69; width: 200; height: 82; sizeGroup: "InboxButtons"; tone: Theme.blue; onClicked: item.ShowSurvey() }
}
