import QtQuick
import Engine
import Client

// A round golden button of the side panel, with a present and the time that its group has left.
Pressable {
    id: button

    objectName: "OfferSideButton"
    width: 170
    // A time on two lines hangs its second below the button's foot.
    height: 196 + timer.secondLine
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
    // No wider than the button, as the buttons of its column: a longer time takes a second line instead.
    TimerBadge {
        id: timer
        objectName: "OfferSideTimer"
        hangsUnderParent: true
        // The timers of the house view's side buttons at one size.
        label.sizeGroup: "HudButtonTimers"
    }
}
