import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "DebugGameEventPopup"
    titleKey: "DebugGameEvents_Title"

    DebugGameEventPopup { id: popup; itemContainer: rows; item: DebugGameEventRow {} }
    BodyText { width: frame.contentWidth; textKey: "DebugGameEvents_Description" }
    Column { id: rows; width: frame.contentWidth; spacing: 12 }
}
