import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "NotEnoughPopup"

    NotEnoughPopup {
        id: popup
        headerLabel: frame.titleLabel
        currencyIcon: icon
        descriptionText: description
        buttonLabel: action.label
    }
    Well {
        width: frame.contentWidth
        height: 280

        Icon { anchors.centerIn: parent; size: 270; source: "symbols/glow" }
        Icon { id: icon; anchors.centerIn: parent; size: 180 }
    }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth; fontSize: 46 }
    Button { id: action; objectName: "ActionButton"; width: 420; onClicked: popup.PositiveActionButton() }
}
