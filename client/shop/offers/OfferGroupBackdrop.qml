import QtQuick
import Engine
import Client

// Slowly turning rays and a scatter of confetti behind an offer group's panes.
Item {
    id: backdrop

    anchors.fill: parent

    OfferGroupBackground {}
    Icon {
        anchors.centerIn: parent
        size: 1500
        source: "offer_rays"
        opacity: 0.35
        TweenAnimation { autoPlay: true; kind: TweenAnimation.Rotate; from: 0; to: -360; options { duration: 60; ease: Easing.Linear } loops: -1 }
    }
    Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } width: 1080; height: 420; source: "offer_confetti" }
}
