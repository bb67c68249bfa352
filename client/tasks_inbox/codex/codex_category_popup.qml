import QtQuick
import Engine
import Client

// The codex's categories alone; each opens its chains in a popup of their own.
PopupFrame {
    id: frame
    objectName: "CodexCategoryPopup"
    titleKey: "Codex_Title"
    tone: Theme.purple
    panelWidth: 1000

    CodexCategoryPopup { id: popup; scrollRect: view; codexCategoryList: list }
    Well {
        width: frame.contentWidth
        height: 1200

        ScrollRect {
            id: view
            anchors.fill: parent
            horizontal: false

            CodexCategoryList {
                id: list
                categoryEntry: CodexCategoryCard {}
                entrySize: Qt.vector2d(860, 210)
                spacing.vertical: 22
                padding.top: 24
                padding.bottom: 30
                alignment: DynamicListBase.Middle
            }
        }
    }
}
