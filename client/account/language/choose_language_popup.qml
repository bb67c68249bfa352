import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "ChooseLanguagePopup"

    ChooseLanguagePopup {
        id: popup
        headerLabel: frame.titleLabel
        scrollListContent: languages
        buttonToClone: Button {
            id: language

            property bool current: false

            width: 370
            height: 112
            tone: current ? Theme.green : Theme.blue
            onClicked: popup.LanguageSelectPressed(language)
        }
    }
    Icon { size: 180; source: "account/globe" }
    Flow {
        id: languages
        objectName: "Languages"
        width: 2 * 370 + Theme.gap
        spacing: Theme.gap
    }
}
