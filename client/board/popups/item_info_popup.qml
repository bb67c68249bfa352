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
        producersGroup: producers
        producerParent: producerCells
        producerPrefab: Card {
            id: producerCard
            objectName: "Producer"
            width: 120
            height: 120

            ItemHolder { id: producerHolder; anchors.centerIn: parent; size: 96 }
            PooledSkeletonUiMergeItem { visualParent: producerHolder }
        }
    }
    Well {
        width: frame.contentWidth
        height: levels.height + 96

        Grid { id: levels; objectName: "Levels"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; columns: 4; columnSpacing: 36; rowSpacing: 46 }
    }
    // Where the chain's first items come from.
    Row {
        id: producers
        objectName: "Producers"
        spacing: Theme.gap

        Caption { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 360); color: Theme.ink; textKey: "ItemInfo_MadeBy" }
        Row { id: producerCells; objectName: "ProducerCells"; spacing: Theme.smallGap }
    }
    BodyText { id: additional; objectName: "AdditionalText"; visible: text !== ""; width: frame.contentWidth }
}
