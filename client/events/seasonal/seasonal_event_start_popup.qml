import QtQuick
import Engine
import Client

// An event has begun: its name, the time that it runs and its grand prize.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventStartPopup"
    titleKey: "SeasonalEvent_Start_Title"
    tone: Theme.purple

    SeasonalEventStartPopup { id: popup; titleText: name; eventTimer: countdown.timer; highlightedReward: prize.indicator }
    SeasonalBanner { source: frame.art }
    Heading { id: name; objectName: "StartEventName"; width: frame.contentWidth; fontSize: 58 }
    TimerBadge { id: countdown; objectName: "StartTimer"; height: 64 }
    Row {
        spacing: Theme.gap

        BodyText { anchors.verticalCenter: parent.verticalCenter; width: frame.contentWidth - prize.width - Theme.gap; textKey: "SeasonalEvent_Start_Description" }
        // A long name takes a second line, and the gap beside the cell.
        RewardCell { id: prize; objectName: "HighlightedReward"; size: 180; nameWidth: 220; nameLines: 2 }
    }
    Button { objectName: "StartGo"; width: 420; textKey: "SeasonalEvent_Start_Button"; onClicked: popup.ActionButtonClicked() }
}
