import QtQuick
import Engine
import Client

// Asks before a mail is deleted.
PopupFrame {
    id: frame
    objectName: "DeleteMessagePopup"
    tone: Theme.red

    DeleteMessagePopup { id: popup; headerLabel: frame.titleLabel; descriptionText: description; buttonDeleteLabelText: remove.label }
    Icon { size: 180; source: "icons/mail" }
    BodyText { id: description; width: frame.contentWidth; wrap: true }
    Button { id: remove; objectName: "DeleteConfirm"; width: 340; tone: Theme.red; onClicked: popup.PositiveActionButton() }
}
