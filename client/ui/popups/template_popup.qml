import QtQuick
import Engine
import Kit

PopupFrame {
    id: frame
    objectName: "TemplatePopup"
    titleKey: "Template_Title"

    TemplatePopup { id: popup }
    BodyText { width: frame.contentWidth; textKey: "Template_Description" }
}
