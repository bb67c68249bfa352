import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "TemplatePopup"
    titleKey: "Template_Title"
    onCloseClicked: popup.CloseMenuButton()

    TemplatePopup { id: popup; panel: frame.panel; overlay: frame.overlay }
    BodyText { width: frame.contentWidth; textKey: "Template_Description" }
}
