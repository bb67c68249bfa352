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
    // The button stands close to the screen's left edge: a time wider than the button keeps to its left edge and
    // grows to the right, and one that would grow past twice the button's width shrinks its text instead.
    TimerBadge {
        id: timer
        objectName: "OfferSideTimer"
        x: Math.max((button.width - width) / 2, 0)
        y: 146
        width: Math.min(implicitWidth, 2 * button.width)
        height: 48
    }
}
