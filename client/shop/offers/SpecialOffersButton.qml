import QtQuick
import Engine
import Client

// The HUD's door to the special offers: a present with the time left, and a red dot for offers not yet seen. The
// `SpecialOffersHudButton` that shows it lies outside it, since it keeps running while the button is hidden.
Pressable {
    id: button

    readonly property alias timer: timer.timer
    readonly property alias redDot: dot.indicator
    /// Kept above the pill of its time.
    readonly property alias picture: picture

    objectName: "SpecialOffers"
    visible: false
    width: 170
    // A time on two lines hangs its second below the button's foot.
    height: shortest + timer.secondLine
    /// As tall as the button is with its time on one line, and on two.
    readonly property real shortest: 196
    readonly property real tallest: shortest + timer.secondLineRoom

    Slab { width: 170; height: 170; tone: Theme.purple; radius: 48; gloss: 0.2; shadow: 10 }
    Icon {
        id: picture
        objectName: "SpecialOffersPicture"
        x: (170 - size) / 2
        y: 12
        size: 124
        source: "special_offers"
    }
    // No wider than the button, as the buttons of its column: a longer time takes a second line instead.
    TimerBadge {
        id: timer
        objectName: "SpecialOffersTimer"
        hangsUnderParent: true
        // The timers of the house view's side buttons at one size.
        label.sizeGroup: "HudButtonTimers"
    }
    RedDot { id: dot; x: parent.width - 36; y: -6 }
}
