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
    Row {
        spacing: Theme.gap

        Button { objectName: "TermsLink"; width: 370; height: 100; sizeGroup: "AcceptTermsLinks"; tone: Theme.blue; textKey: "Terms_Link_Terms"; onClicked: popup.OpenTerms() }
        Button { objectName: "PrivacyLink"; width: 370; height: 100; sizeGroup: "AcceptTermsLinks"; tone: Theme.blue; textKey: "Terms_Link_Privacy"; onClicked: popup.OpenPrivacyPolicy() }
    }
    Button { objectName: "AcceptTerms"; width: 520; textKey: "Terms_Accept"; onClicked: popup.PositiveActionDone() }
}
