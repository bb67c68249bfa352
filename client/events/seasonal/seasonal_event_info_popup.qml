import QtQuick
import Engine
import Client

// How a seasonal event is played.
PopupFrame {
    id: frame

    /// The picture of the event's button on the estate, which the first step tells the player to tap.
    property string buttonArt: "events/board_event_button"

    objectName: "SeasonalEventInfoPopup"
    titleKey: "SeasonalEvent_Info_Title"
    tone: Theme.purple

    SeasonalEventInfoPopup { id: popup }

    component Step: Row {
        property alias icon: picture.source
        property alias textKey: text.textKey

        spacing: Theme.gap

        Well {
            width: 150
            height: 150
            radius: 40

            Icon { id: picture; anchors.centerIn: parent; size: 120 }
        }
        BodyText { id: text; anchors.verticalCenter: parent.verticalCenter; width: frame.contentWidth - 150 - Theme.gap }
    }

    Step { objectName: "InfoStepButton"; icon: frame.buttonArt; textKey: "SeasonalEvent_Info_Step1" }
    Step { icon: "icons/star"; textKey: "SeasonalEvent_Info_Step2" }
    Step { icon: "events/reward_chest"; textKey: "SeasonalEvent_Info_Step3" }
    Button { objectName: "InfoOk"; width: 420; textKey: "Button_Text_Ok"; onClicked: popup.CloseMenuButton() }
}
