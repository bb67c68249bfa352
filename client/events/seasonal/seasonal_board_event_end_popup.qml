import QtQuick
import Engine
import Client

// An event is over; its button leads to the chest of rewards when there is one.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalBoardEventEndPopup"
    titleKey: "SeasonalEvent_End_Title"
    tone: Theme.purple
    closable: false

    SeasonalBoardEventEndPopup { id: popup; description: description; actionButtonLabel: action.label; chestAnimator: chestAnimator }

    SeasonalBanner { source: frame.art; height: 300 }
    Item {
        width: 240
        height: 220

        Icon { id: chest; anchors.centerIn: parent; size: 220; source: "events/reward_chest" }
        StateAnimator {
            id: chestAnimator

            AnimatorState {
                name: "Chest_Wait"
                loop: true
                KeyTrack { target: chest; property: "rotation"; keys: [[0, 0], [1.4, 0], [1.5, -6], [1.6, 6], [1.7, -4], [1.8, 0]] }
                KeyTrack { target: chest; property: "scale"; keys: [[0, 1], [1.4, 1], [1.6, 1.06, "OutQuad"], [1.8, 1]] }
            }
        }
    }
    BodyText { id: description; objectName: "EndDescription"; width: frame.contentWidth }
    Button { id: action; objectName: "EndConfirm"; width: 420; onClicked: popup.ConfirmButtonClicked() }
}
