import QtQuick
import Engine
import Client

// The HUD button of an event: its picture on a card, a countdown below it, and a mark while it starts or ends soon.
Pressable {
    id: button

    property alias cardTone: card.tone
    /// Where the starting-soon and ending-soon marks stand: by default over the right corner.
    property real marksX: width - 44
    /// A dot for something to do, on the kinds of button that have one.
    property alias redDot: item.redDotIndicator
    /// Kept above the pill of its time.
    readonly property alias picture: picture

    width: 170
    // A time on two lines hangs its second below the button's foot.
    height: shortest + timer.secondLine
    /// As tall as the button is with its time on one line, and on two.
    readonly property real shortest: 196
    readonly property real tallest: shortest + timer.secondLineRoom
    onClicked: item.ActionButtonClicked()

    EventButtonItem {
        id: item
        timerContainer: timer
        timerLabel: timer.label
        endingSoonGo: endingSoon
        startingSoonGO: startingSoon
    }

    Slab { id: card; width: 170; height: 170; tone: Theme.cream; radius: 48; gloss: 0.2; shadow: 10 }
    Icon {
        id: picture
        objectName: "EventPicture"
        x: (170 - size) / 2
        y: 2
        size: 136
        source: item.icon
    }

    // No wider than the button, as its neighbours stand close: a longer time takes a second line instead.
    TimerBadge {
        id: timer
        objectName: "EventTimer"
        visible: false
        hangsUnderParent: true
        label.objectName: "EventTimerText"
        // The timers of the house view's side buttons at one size.
        label.sizeGroup: "HudButtonTimers"
    }
    Plate {
        id: endingSoon
        objectName: "EventEndingSoon"
        visible: false
        x: button.marksX
        y: -10
        width: 56
        height: 56
        radius: 28
        color: Theme.red.base
        borderWidth: Theme.outline
        borderColor: Theme.red.edge

        Symbol { anchors.centerIn: parent; tone: Theme.red; size: 34; source: "symbols/exclamation" }
    }
    Plate {
        id: startingSoon
        objectName: "EventStartingSoon"
        visible: false
        x: button.marksX
        y: -10
        width: 56
        height: 56
        radius: 28
        color: Theme.green.base
        borderWidth: Theme.outline
        borderColor: Theme.green.edge

        Symbol { anchors.centerIn: parent; tone: Theme.green; size: 34; source: "symbols/sparkle" }
    }
}
