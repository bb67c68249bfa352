import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "AuthenticationPopup"
    closable: popup.closable
    tone: Theme.gold

    AuthenticationPopup {
        id: popup
        titleText: frame.titleLabel
        descriptionText: description
    }
    Icon { size: 200; source: "account/partner_sign_in" }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth; alignment: Qt.AlignHCenter }
    Button { objectName: "SignIn"; width: 480; tone: Theme.gold; textKey: "Zelvaro_ID_Login_Button"; onClicked: popup.PositiveActionButtonClicked() }
    Button { objectName: "PlayAsGuest"; width: 480; textKey: "Zelvaro_ID_Guest_Button"; onClicked: popup.NegativeActionButtonClicked() }
}
