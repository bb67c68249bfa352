import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "AuthenticationErrorPopup"
    tone: Theme.gold

    AuthenticationErrorPopup { id: popup; titleText: frame.titleLabel }
    Icon { size: 200; source: "account/partner_signed_out" }
    BodyText { objectName: "Description"; width: frame.contentWidth; alignment: Qt.AlignHCenter; textKey: "Zelvaro_ID_LoginError" }
    Button { objectName: "SignIn"; width: 480; tone: Theme.gold; textKey: "Zelvaro_ID_Login_Button"; onClicked: popup.ZelvaroIDLoginClicked() }
}
