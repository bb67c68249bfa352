import QtQuick
import Engine
import Client

// The standard pane of an offer: a painted card with its title, a row of rewards, the time left, the sale badge, the
// purchases left and the price.
Card {
    id: card

    objectName: "OfferPane"
    width: 940
    height: 520
    radius: 44
    lip: 12
    borderWidth: 5

    OfferPane { id: pane }
    OfferContainer {
        containerVisuals: visuals.painter
        offerTitle: title.label
        packsLeftLabel: packsLeft
        labeledButton: price.currencyButton
        contentItemPrefab: OfferRewardCell {}
        offerTimer: timer.timer
        saleIndicator: sale.indicator
        mountPoint: rewards
    }

    OfferPaneBackground { id: visuals; anchors { fill: parent; margins: 12; bottomMargin: 22 } frame: card; titlePlate: title }

    OfferTitle { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 22 }
    Item {
        anchors { left: parent.left; right: parent.right; margins: 40 }
        y: 132
        height: 200
        RewardRow { id: rewards; objectName: "Rewards" }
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
