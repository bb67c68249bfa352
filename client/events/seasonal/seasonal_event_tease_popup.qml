import QtQuick
import Engine
import Client

// An event that the player cannot join yet, and its grand prize.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventTeasePopup"
    titleKey: "SeasonalEvent_Tease_Title"
    tone: Theme.purple

    SeasonalEventTeasePopup { id: popup; highlightedReward: prize.indicator }
    SeasonalBanner { source: frame.art }
    BodyText { width: frame.contentWidth; textKey: "SeasonalEvent_Tease_Description" }
    RewardCell { id: prize; objectName: "HighlightedReward"; size: 200 }
}
