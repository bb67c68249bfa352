import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "ConfirmSocialAuthPopup"

    ConfirmSocialAuthPopup {
        id: popup
        headerLabel: frame.titleLabel
        descriptionText: description
        confirmButton: confirm
        confirmButtonText: confirm.label
    }
    Icon { size: 180; source: "account/save_swap" }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth; alignment: Qt.AlignHCenter }
    Button { id: confirm; objectName: "Confirm"; width: 480; onClicked: popup.PositiveActionDone() }
}
