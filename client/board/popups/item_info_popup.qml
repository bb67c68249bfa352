import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "ItemInfoPopup"
    panelWidth: 940

    ItemInfoPopup {
        id: popup
        headerLabel: frame.titleLabel
        additionalItemInfoLabel: additional
        infoItemParent: levels
        infoItemPrefab: ChainCard {
            id: card
            width: 160
            height: 160

            ItemInfoPopupItem {
                visualParent: card.holder
                label: card.levelLabel
                undiscovered: card.undiscovered
                highlight: card.highlight
                nextSeparator: card.arrow
            }
        }
    }
    Well {
        width: frame.contentWidth
        height: levels.height + 96

        Grid { id: levels; objectName: "Levels"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; columns: 4; columnSpacing: 36; rowSpacing: 46 }
    }
    BodyText { id: additional; objectName: "AdditionalText"; visible: text !== ""; width: frame.contentWidth }
}
