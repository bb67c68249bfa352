import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "AcceptTermsPopup"
    titleKey: "Terms_Title"
    closable: false

    AcceptTermsPopup { id: popup }
    Icon { size: 220; source: "terms_scroll" }
    BodyText {
        objectName: "Description"
        width: frame.contentWidth
        alignment: Qt.AlignCenter
        textKey: "Terms_Description"
    }
    // Three buttons one over the other, of one size and with their names at one size, where the longer names keep
    // their full size: the pages' two in blue, the accept button below them in green.
    Column {
        spacing: Theme.smallGap

        Button { objectName: "TermsLink"; width: 700; sizeGroup: "AcceptTermsButtons"; tone: Theme.blue; textKey: "Terms_Link_Terms"; onClicked: popup.OpenTerms() }
        Button { objectName: "PrivacyLink"; width: 700; sizeGroup: "AcceptTermsButtons"; tone: Theme.blue; textKey: "Terms_Link_Privacy"; onClicked: popup.OpenPrivacyPolicy() }
    }
    Button { objectName: "AcceptTerms"; width: 700; sizeGroup: "AcceptTermsButtons"; textKey: "Terms_Accept"; onClicked: popup.PositiveActionDone() }
}
