import QtQuick
import Engine
import Client

// The codex: the categories, and the chains of one sliding in over them.
PopupFrame {
    id: frame
    objectName: "CodexCombinedPopup"
    titleKey: "Codex_Title"
    tone: Theme.purple
    panelWidth: 1000

    CodexCombinedPopup {
        id: popup
        scrollRect: categoryView
        codexTotalCountLabel: totalBar.label
        codexTotalSlider: totalBar
        codexCategoryContainer: categories
        codexCategoryList: categoryList
        codexItemContainer: chains
        codexItemList: chainList
        codexCategoryCountLabel: categoryBar.label
        codexCategorySlider: categoryBar
        tweenOptions { duration: 0.3; ease: Easing.OutCubic }
    }

    Well {
        width: frame.contentWidth
        height: 1280
        clip: true

        Item {
            id: categories
            objectName: "CodexCategories"
            width: parent.width
            height: parent.height

            Caption { x: 40; y: 34; width: 240; height: 56; alignment: Qt.AlignLeft | Qt.AlignVCenter; textKey: "Codex_Total"; oneLineShrink: Theme.oneLineShrink }
            ProgressBar { id: totalBar; objectName: "CodexTotal"; x: 290; y: 32; width: parent.width - 340; height: 60; tone: Theme.purple }
            ScrollRect {
                id: categoryView
                y: 120
                width: parent.width
                height: parent.height - 130
                horizontal: false

                CodexCategoryList {
                    id: categoryList
                    categoryEntry: CodexCategoryCard {}
                    // The share above counts every category's chains, so a category with nothing found yet is listed
                    // too, as a silhouette after the others.
                    showOnlyDiscovered: false
                    entrySize: Qt.vector2d(860, 210)
                    // All five of the sample game's categories in view at once.
                    spacing.vertical: 16
                    padding.top: 14
                    padding.bottom: 14
                    alignment: DynamicListBase.Middle
                }
            }
        }
        Item {
            id: chains
            objectName: "CodexChains"
            x: parent.width
            width: parent.width
            height: parent.height

            RoundButton { objectName: "CodexBack"; x: 24; y: 16; size: 88; tone: Theme.purple; symbol: "symbols/back"; tweened.onPressed: popup.BackMenuButton() }
            ProgressBar { id: categoryBar; objectName: "CodexCategoryCount"; x: 140; y: 32; width: parent.width - 190; height: 60; tone: Theme.purple }
            ScrollRect {
                id: chainView
                y: 120
                width: parent.width
                height: parent.height - 130
                horizontal: false

                CodexItemList {
                    id: chainList
                    chainRow: CodexChainRow {}
                    spareCells: spare
                    rowWidth: 860
                    spacing.vertical: 26
                    padding.top: 14
                    padding.bottom: 30
                    alignment: DynamicListBase.Middle
                }
            }
            Item { id: spare; visible: false }
        }
    }
}
