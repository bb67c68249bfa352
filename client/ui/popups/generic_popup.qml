import QtQuick
import Engine
import Kit

PopupFrame {
    id: frame
    objectName: "GenericPopup"
    closable: popup.showCloseButton

    GenericPopup {
        id: popup
        headerLabel: frame.titleLabel
        descriptionText: description
        buttonPositiveLabelText: action.label
    }
    Well {
        width: frame.contentWidth
        height: Math.max(240, description.height + 2 * Theme.padding)

        BodyText {
            id: description
            objectName: "Description"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            // A long report shrinks before it pushes the button off the lowest screen.
            height: Math.min(implicitHeight, 760)
        }
    }
    Button {
        id: action
        objectName: "ActionButton"
        width: Math.min(Math.max(implicitWidth, 420), frame.contentWidth)
        onClicked: popup.ClickedActionButton()
    }
}
