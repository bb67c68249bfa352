import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "BoxInfoPopup"

    BoxInfoPopup {
        id: popup
        scrollRect: list.scrollRect
        headerLabel: frame.titleLabel
        descriptionText: description
        targetItem: box.entry
        childPrefab: BoxEntry {}
        scrollListContent: list.grid
    }
    Item {
        width: 300
        height: 220

        BoxEntry { id: box; anchors.centerIn: parent; width: 300 }
    }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth }
    CellList { id: list; width: frame.contentWidth; maxHeight: 540 }
}
