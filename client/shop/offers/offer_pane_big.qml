import QtQuick
import Engine
import Client

// The big pane of an offer: its most valuable reward large in the middle, the others in a row beneath, which grows a
// second, smaller row for many.
Card {
    id: card

    objectName: "OfferPane"
    width: 940
    height: 760
    radius: 44
    lip: 12
    borderWidth: 5

    OfferPane { id: pane }
    OfferBigContainer {
        containerVisuals: visuals.painter
        offerTitle: title.label
        packsLeftLabel: packsLeft
        labeledButton: price.currencyButton
        contentItemPrefab: OfferRewardCell {}
        largeItemPrefab: OfferLargeRewardCell {}
        offerTimer: timer.timer
        saleIndicator: sale.indicator
        primaryRewardMountPoint: primary
        fewRewardsMountPoint: few
        manyRewardsMountPoint: many
    }

    OfferPaneBackground { id: visuals; anchors { fill: parent; margins: 12; bottomMargin: 22 } frame: card; titlePlate: title }

    OfferTitle { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 22 }
    Item { id: primary; objectName: "PrimaryReward"; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 300; height: 300 }
    Item {
        anchors { left: parent.left; right: parent.right; margins: 40 }
        y: 430
        height: 190
        RewardRow { id: few; objectName: "FewRewards" }
        RewardRow { id: many; objectName: "ManyRewards"; scale: 0.75; spacing: 12 }
    }
    // Its clock, which stands out of the pill, clear of the card's frame.
    TimerBadge { id: timer; objectName: "Timer"; x: clockOverhang + 32; y: card.height - height - 56 }
    // Above the pill and clear of its clock, which stands out of the pill.
    Label {
        id: packsLeft
        objectName: "PacksLeft"
        anchors { left: timer.left; bottom: timer.top; bottomMargin: (timer.clock.height - timer.height) / 2 + Theme.smallGap }
        width: 420
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        color: Theme.ink
        fontSize: Theme.captionSize
    }
    // To the left of the character at the right, when one stands there, whose face it would cover.
    CostButton {
        id: price
        objectName: "Buy"
        anchors {
            right: parent.right
            rightMargin: visuals.rightCharacter.visible ? card.width - visuals.x - visuals.rightCharacter.x + Theme.smallGap : 36
            bottom: parent.bottom
            bottomMargin: 44
        }
        width: 330
        icon: ""
        onClicked: pane.OnPurchaseButton()
    }
    // Over the corner, between the title and the edge of the screen, which the card nearly reaches.
    SaleBadge { id: sale; x: card.width - 150; y: -50 }
}
