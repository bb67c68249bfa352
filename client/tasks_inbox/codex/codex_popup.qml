import QtQuick
import Engine
import Client

// The chains of one category of the codex.
PopupFrame {
    id: frame
    objectName: "CodexPopup"
    tone: Theme.purple
    panelWidth: 1000

    CodexPopup { id: popup; headerLabel: frame.titleLabel; scrollRect: view; codexItemList: list }
    Well {
        width: frame.contentWidth
        height: 1280

        ScrollRect {
            id: view
            anchors.fill: parent
            horizontal: false

            CodexItemList {
                id: list
                chainRow: CodexChainRow {}
                spareCells: spare
                rowWidth: 860
                spacing.vertical: 26
                padding.top: 24
                padding.bottom: 30
                alignment: DynamicListBase.Middle
            }
        }
        Item { id: spare; visible: false }
    }
}
