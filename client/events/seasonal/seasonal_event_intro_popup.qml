import QtQuick
import Engine
import Client

// The countdown to the start of an event.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventIntroPopup"
    titleKey: "SeasonalEvent_Intro_Title"
    tone: Theme.purple

    SeasonalEventIntroPopup { id: popup; timer: countdown.timer }
    SeasonalBanner { source: frame.art }
    BodyText { width: frame.contentWidth; textKey: "SeasonalEvent_Intro_Description" }
    TimerBadge { id: countdown; objectName: "IntroTimer"; height: 72 }
    Button { objectName: "IntroOk"; width: 420; textKey: "Button_Text_Ok"; onClicked: popup.CloseMenuButton() }
}
