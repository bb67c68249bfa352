import QtQuick
import Engine
import Client

// A round golden button of the side panel, with a present and the time that its group has left.
Pressable {
    id: button

    objectName: "OfferSideButton"
    width: 170
    height: 196
    onClicked: offer.OnClick()

    OfferButton { id: offer; buttonTimer: timer.timer }
    Picture { width: 170; height: 170; source: "offer_button_frame" }
    Icon { x: 25; y: 18; size: 120; source: "special_offers" }
    // No wider than the button, as the buttons of its column: a longer time takes a second line instead.
    TimerBadge {
        id: timer
        objectName: "OfferSideTimer"
        hangsUnderParent: true
        // The timers of the house view's side buttons at one size.
        label.sizeGroup: "HudButtonTimers"
    }
}
