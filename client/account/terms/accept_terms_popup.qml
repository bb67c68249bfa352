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
    // One over the other, each as wide as the accept button, where the longer names keep their full size.
    Column {
        spacing: Theme.smallGap

        Button { objectName: "TermsLink"; width: 620; height: 100; sizeGroup: "AcceptTermsLinks"; tone: Theme.blue; textKey: "Terms_Link_Terms"; onClicked: popup.OpenTerms() }
        Button { objectName: "PrivacyLink"; width: 620; height: 100; sizeGroup: "AcceptTermsLinks"; tone: Theme.blue; textKey: "Terms_Link_Privacy"; onClicked: popup.OpenPrivacyPolicy() }
    }
    Button { objectName: "AcceptTerms"; width: 620; textKey: "Terms_Accept"; onClicked: popup.PositiveActionDone() }
}
