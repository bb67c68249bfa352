import QtQuick
import Engine
import Client

// How a seasonal event is played, in three steps: each a picture and a line. An event's page names its own steps.
PopupFrame {
    id: frame

    /// The picture of the event's button on the estate, which the first step shows.
    property string buttonArt: "events/board_event_button"
    property string step1Key
    property string step2Icon
    property string step2Key
    property string step3Icon
    property string step3Key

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

    Step { objectName: "InfoStepButton"; icon: frame.buttonArt; textKey: frame.step1Key }
    Step { objectName: "InfoStep2"; icon: frame.step2Icon; textKey: frame.step2Key }
    Step { objectName: "InfoStep3"; icon: frame.step3Icon; textKey: frame.step3Key }
    Button { objectName: "InfoOk"; width: 420; textKey: "Button_Text_Ok"; onClicked: popup.CloseMenuButton() }
}
