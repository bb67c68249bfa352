import QtQuick
import Engine
import Kit

// The layer of a scene in which `MessagingController` shows its alert. The alert stands along the top of the screen,
// over the title bar's counters: an alert speaks of what lies below it, an item that was tapped or dropped or the
// board as a whole, and must hide none of it. Two lines of words fit there above a board, which leaves that band free
// at every size, and a longer text shrinks to fit them.
Item {
    id: alert

    property alias hideAutomatically: message.hideAutomatically
    property alias hideDelay: message.hideDelay

    anchors.fill: parent

    MessagingController { alertMessage: message }
    Plate {
        id: banner
        objectName: "Alert"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.smallGap }
        width: alert.width - 2 * Theme.smallGap
        height: words.height + 2 * Theme.smallGap
        radius: Theme.radius
        color: Qt.alpha(Theme.overlay, 0.86)
        borderWidth: Theme.outline
        borderColor: Theme.gold.light
        // An instant show plays nothing, so the banner must be whole whenever it is hidden.
        onVisibleChanged: if (!visible) { opacity = 1; scale = 1 }

        GenericMessage {
            id: message
            messageText: words
            showAnimations: [fadeIn, grow]
            hideAnimations: [fadeOut]
            hideAutomatically: true
            hideDelay: 1.6
        }
        TweenAnimation { id: fadeIn; kind: TweenAnimation.Fade; from: 0; to: 1; options.duration: 0.12 }
        TweenAnimation { id: grow; from: 0.8; to: 1; options.ease: Easing.OutBack; onCompleted: message.OnShowCompleted() }
        TweenAnimation { id: fadeOut; kind: TweenAnimation.Fade; to: 0; onCompleted: message.OnHideCompleted() }
        BodyText {
            id: words
            objectName: "AlertText"
            anchors.centerIn: parent
            width: banner.width - 2 * Theme.padding
            height: 2 * Math.ceil(fontSize * 1.25)
            alignment: Qt.AlignCenter
            color: "white"
            fontSize: 44
        }
    }
}
