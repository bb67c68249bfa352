import QtQuick
import Engine
import Client

// The bar under the board. Its texts take the room that the groups on the right leave.
Slab {
    id: bar

    readonly property alias area: area
    /// Opens a chest, where the story's hand points at the first one.
    readonly property alias chestButton: activation
    readonly property bool showsItem: title.text !== ""
    readonly property real buttonWidth: 204
    readonly property real buttonHeight: 126
    /// Where the item's name and description end, above the foot of the bar's face.
    readonly property real textsEnd: 150
    /// Holds the strip of a seasonal event's board, which stands out above the bar's top edge.
    readonly property alias eventStrip: seasonalPanel
    /// The picture's gap from the foot of the bar's face, the least that the bar's contents keep from the face's edge.
    readonly property real faceMargin: height - lip - Theme.outline - (well.y + well.height)

    objectName: "ItemBar"
    // Above the HUD's row of board buttons, which keeps its margin from the screen's edge.
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 183 }
    width: 1048
    height: 170
    SceneObject.hitTarget: true
    tone: Theme.cream
    radius: 36
    borderColor: Theme.wood.dark
    lip: 8
    gloss: 0
    shadow: 12

    ItemInfoArea {
        id: area
        itemIcon: icon
        itemIconTweenedItem: iconTween
        titleText: title
        titleTweenedItem: titleTween
        descriptionText: description
        descriptionTweenedItem: descriptionTween
        itemTimer: itemTimer.timer
        infoButton: infoTween
        currencyGroup: currencyGroup.tweened
        currencyButton: price.currencyButton
        currencyDescriptionText: price.captionLabel
        undoGroup: undoGroup.tweened
        speedUpGroup: speedUpGroup.tweened
        speedUpButton: speedUp.currencyButton
        sinkGroup: sinkGroup.tweened
        sinkItems: [sink1.indicator, sink2.indicator, sink3.indicator, sink4.indicator]
        timerActivationGroup: activationGroup.tweened
        timerActivationGroupTimer: activationTimer.timer
        timerActivationButtonText: activation.label
        timerActivationDescriptionText: activationCaption
        timerGroup: timerGroup.tweened
        timerGroupTimer: storedTime.timer
        timerGroupDescriptionText: timerCaption
        amountGroup: amountGroup.tweened
        amountGroupValueText: amount
        genericActionGroup: actionGroup.tweened
        genericActionButtonText: action.label
        infoPanelParent: seasonalPanel
    }

    Well {
        id: well
        objectName: "ItemPicture"
        x: 18
        y: 16
        width: 132
        height: 132
        radius: 26
        opacity: bar.showsItem ? 1 : 0

        Item {
            anchors.fill: parent

            TweenedItem { id: iconTween; showAnimations: [iconPop] }
            TweenAnimation { id: iconPop; from: 0.5; to: 1; options.duration: 0.25; options.ease: Easing.OutBack }
            PooledSkeletonUiMergeItem { id: icon; visualParent: holder }
            ItemHolder { id: holder; anchors.centerIn: parent; size: 116 }
        }
        Icon { visible: undoGroup.visible && holder.children.length === 0; anchors.centerIn: parent; size: 88; source: "icons/coin" }
    }
    Pressable {
        objectName: "ItemInfoButton"
        visible: false
        // The whole picture is the button, with the badge that sticks out of its corner.
        anchors { fill: well; topMargin: -12; rightMargin: -14 }
        onClicked: area.InfoButtonClicked()

        TweenedItem { id: infoTween; showAnimations: [infoPop] }
        Icon {
            anchors.right: parent.right
            size: 50
            source: "icons/info"

            TweenAnimation { id: infoPop; from: 0; to: 1; options.duration: 0.25; options.ease: Easing.OutBack }
        }
    }
    // Over the picture's foot, led by its dial, which stands out to the left of the pill and of the picture, in the
    // rounded corner of the bar's face: dial and pill keep the picture's gap from the face's foot, the least that the
    // bar's contents keep from the face's edge, from that edge at its side, at its foot and in its corner. Its time reads
    // at the size of a waiting chest's beside the button, so that a chest's seconds read alike before and after it starts
    // to open, and as large as the captions of the prices beside it: the low pill leaves the picture in view and the time
    // nearly the pill's height. The pill is as wide as its widest time needs, beyond the picture where the language's
    // words are long, and the texts begin after it; it keeps one width while the seconds tick, so that they stand still.
    TimerBadge {
        id: itemTimer
        objectName: "ItemTimer"
        visible: false
        x: Theme.outline + bar.faceMargin + clockOverhang
        y: well.y + well.height - (height + clock.height) / 2
        width: Math.max(well.x + well.width - x, Math.max(widestTime.implicitWidth, shownAtItsWidest.implicitWidth) + textStart + textEnd)
        height: 40
        showsProgress: true
        label.fontSize: activationTimer.label.fontSize
    }
    // The widest of the times below ten minutes, which come with their seconds, each figure the widest one, 4: the pill
    // holds it, and holds a time of hours, which none of the game's countdowns under the picture takes, as it needs.
    Label { id: minutesAndSeconds; visible: false; textKey: "FormattedTimeMinutesSeconds_Param01" }
    Label {
        id: widestTime
        visible: false
        fontSize: itemTimer.label.fontSize
        text: minutesAndSeconds.text.replace("{0}", "4").replace("{1}", "44")
    }
    Label {
        id: shownAtItsWidest
        visible: false
        fontSize: itemTimer.label.fontSize
        text: itemTimer.visible ? itemTimer.atItsWidest(itemTimer.label.text) : ""
    }

    // A name that one line shows only below the size of a title, such as that of an item in cobwebs, takes a second
    // line, and the description the room below it. Where the description needs more room than that to read at the size
    // of the prices' captions, the name gives way: it shrinks to the room that the description leaves, down to a line of
    // that size, in which a long name shrinks further. The texts begin a gap after the picture, or beside an item that counts
    // down after the pill where that reaches further, whether or not the pill shows: a description's second line runs
    // along the pill, far enough from its time to read apart from it, and the texts stay where they are as the item
    // starts to count down or stops.
    Heading {
        id: title
        objectName: "ItemTitle"

        readonly property bool twoLines: implicitWidth * Theme.oneLineShrink > width
        readonly property real ownHeight: twoLines ? 80 : 50
        /// The description needs more room than the name leaves, and the name shrinks to the rest.
        readonly property bool givesWay: bar.textsEnd - y - descriptionAtTheFloor.implicitHeight < ownHeight

        x: Math.max(well.x + well.width, itemTimer.visible || area.countsDown ? itemTimer.x + itemTimer.width : 0) + Theme.gap
        y: 12
        width: groups.x - x - Theme.smallGap
        height: givesWay ? Math.max(lineAtTheFloor.implicitHeight, bar.textsEnd - y - descriptionAtTheFloor.implicitHeight) : ownHeight
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: 38
        wrap: true
        oneLineShrink: Theme.oneLineShrink

        TweenedItem { id: titleTween; showAnimations: [titleFade] }
        TweenAnimation { id: titleFade; kind: TweenAnimation.Fade; from: 0; to: 1; options.duration: 0.2 }
    }
    BodyText {
        id: description
        objectName: "ItemDescription"
        x: bar.showsItem ? title.x : Theme.padding
        y: bar.showsItem ? title.y + title.height : 16
        width: bar.showsItem ? title.width : bar.width - 2 * x
        height: bar.textsEnd - y
        alignment: bar.showsItem ? Qt.AlignLeft | Qt.AlignTop : Qt.AlignCenter
        color: Theme.softInk
        // Greedy lines: the tutorial's hand at the bar's buttons is laid where these lines leave it room.
        evenLines: false
        // Where the name gave way, at the size that the room below it was made for.
        fontSize: !bar.showsItem ? 36 : title.givesWay ? descriptionAtTheFloor.fontSize : 30

        TweenedItem { id: descriptionTween; showAnimations: [descriptionFade] }
        TweenAnimation { id: descriptionFade; kind: TweenAnimation.Fade; from: 0; to: 1; options.duration: 0.2 }
    }
    // The room that the description takes at the size of the prices' captions, the least that the bar's texts show at:
    // where a name on two lines leaves less below it, the name gives way.
    BodyText {
        id: descriptionAtTheFloor
        visible: false
        evenLines: description.evenLines
        width: description.width
        fontSize: price.captionLabel.fontSize
        text: bar.showsItem ? description.text : ""
    }
    // The name gives way no further than to a line at that size.
    Heading { id: lineAtTheFloor; visible: false; fontSize: descriptionAtTheFloor.fontSize; text: "Ag" }

    // The room of a timer and of the clock that stands out to its left, so that the texts beside the groups end
    // before the clock and not only before the pill. It takes no room while the timer is hidden.
    component ClockRoom: Item {
        required property TimerBadge badge

        implicitWidth: badge.visible ? badge.width + badge.clockOverhang : 0
        implicitHeight: badge.visible ? badge.height : 0
    }

    // The strip of a seasonal event's board sits on the bar's top edge.
    Item { id: seasonalPanel; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }

    // The captions of the buttons side by side show at one size, and so do the prices and the words above them.
    Row {
        id: groups
        x: bar.width - width - 18
        height: bar.height - bar.lip
        spacing: 12

        ItemBarGroup {
            id: sinkGroup
            objectName: "SinkGroup"

            Row {
                spacing: 8

                RequirementCell { id: sink1; size: 92; showsName: false }
                RequirementCell { id: sink2; size: 92; showsName: false }
                RequirementCell { id: sink3; size: 92; showsName: false }
                RequirementCell { id: sink4; size: 92; showsName: false }
            }
        }
        ItemBarGroup {
            id: timerGroup

            Caption { id: timerCaption }
            ClockRoom {
                badge: storedTime

                TimerBadge { id: storedTime; objectName: "StoredTime"; x: storedTime.clockOverhang }
            }
        }
        ItemBarGroup {
            id: amountGroup

            // As wide as a button at most, on a second line where the words are long, so that the item's name and
            // description keep their room beside it.
            Caption { objectName: "UsesLeftCaption"; textKey: "UI_UsesLeft"; width: Math.min(implicitWidth, bar.buttonWidth); wrap: true; alignment: Qt.AlignHCenter }
            Heading { id: amount; objectName: "UsesLeft" }
        }
        ItemBarGroup {
            id: activationGroup

            Row {
                spacing: 18

                CenteredColumn {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Caption { id: activationCaption; visible: text !== "" }
                    ClockRoom {
                        badge: activationTimer

                        TimerBadge { id: activationTimer; objectName: "ActivationTimer"; x: activationTimer.clockOverhang; height: 50 }
                    }
                }
                Button { id: activation; objectName: "ActivationButton"; width: bar.buttonWidth; sizeGroup: "ItemBarButtons"; height: 108; onClicked: area.ActionButtonClicked() }
            }
        }
        ItemBarGroup {
            id: actionGroup

            Button { id: action; objectName: "GenericActionButton"; width: bar.buttonWidth; sizeGroup: "ItemBarButtons"; height: 108; onClicked: area.GenericActionButtonClicked() }
        }
        ItemBarGroup {
            id: speedUpGroup

            CostButton {
                id: speedUp
                objectName: "SpeedUpButton"
                width: bar.buttonWidth
                height: bar.buttonHeight
                tone: Theme.purple
                captionKey: "StatusBar_SpeedUp"
                label.sizeGroup: "ItemBarPrices"
                captionLabel.sizeGroup: "ItemBarPriceCaptions"
                onClicked: area.SpeedUpButtonClicked()
            }
        }
        ItemBarGroup {
            id: currencyGroup

            CostButton { id: price; objectName: "PriceButton"; width: bar.buttonWidth; label.sizeGroup: "ItemBarPrices"; captionLabel.sizeGroup: "ItemBarPriceCaptions"; height: bar.buttonHeight; onClicked: area.ActionButtonClicked() }
        }
        ItemBarGroup {
            id: undoGroup

            Button { objectName: "UndoButton"; width: 250; height: 108; sizeGroup: "ItemBarButtons"; tone: Theme.blue; textKey: "Button_Undo_Sell"; onClicked: area.UndoButtonClicked() }
        }
    }
}
