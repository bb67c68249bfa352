import QtQuick
import Engine
import Client

// A round golden button of the side panel, with a present and the time that its group has left.
Pressable {
    id: button

    objectName: "OfferSideButton"
    width: 170
    height: 196
    /// Kept above the pill of its time.
    readonly property alias picture: picture

    onClicked: offer.OnClick()

    OfferButton { id: offer; buttonTimer: timer.timer }
    Picture { width: 170; height: 170; source: "offer_button_frame" }
    Icon {
        id: picture
        objectName: "OfferSidePicture"
        x: (170 - size) / 2
        y: 16
        size: 120
        source: "special_offers"
    }
    // No wider than the button, as the buttons of its column: a longer time shrinks to one line there.
    TimerBadge {
        id: timer
        objectName: "OfferSideTimer"
        hangsUnderParent: true
        // The timers of the house view's side buttons at one size.
        label.sizeGroup: "HudButtonTimers"
    }
}
