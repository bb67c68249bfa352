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
            // A card that ends a row hands its arrow to the start of the next row, before the level that it points to.
            readonly property bool endsRow: Positioner.index % levels.columns === levels.columns - 1

            width: levels.cardSize
            height: levels.cardSize
            arrowAt: endsRow ? Qt.point(levels.leftPadding - levels.columnSpacing + 3 - x, height + levels.rowSpacing + (height - arrow.size) / 2)
                             : Qt.point(width + 3, (height - arrow.size) / 2)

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

        // A chain of up to five levels fits on one row; a longer one takes rows of nearly equal length, each after the
        // first led in by the arrow from the end of the row above, so that every arrow has its level on its right.
        Grid {
            id: levels
            objectName: "Levels"

            readonly property int maxColumns: 5
            readonly property int rowCount: Math.max(1, Math.ceil(children.length / maxColumns))
            readonly property real cardSize: Math.min(160, (frame.contentWidth - leftPadding - (columns - 1) * columnSpacing) / columns)

            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            columns: Math.max(1, Math.ceil(children.length / rowCount))
            columnSpacing: 36
            rowSpacing: 46
            leftPadding: rowCount > 1 ? columnSpacing : 0
        }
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
