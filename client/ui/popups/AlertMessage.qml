import QtQuick
import Engine
import Kit

// The layer of a scene in which `MessagingController` shows its alert. An alert speaks of an item that was tapped or
// dropped or of the board as a whole, and must hide neither the board nor the title bar's counters, which the player
// watches as the item is used. While the board shows, the alert covers its item bar, below the board, on an opaque
// box that hides the bar's words whole rather than letting them show through, and leaves the strip of an event's time
// that stands on the bar's top edge in view; elsewhere it stands along the top of the screen. Two lines of words fit
// there, and a longer text shrinks to fit them.
Item {
    id: alert

    property alias hideAutomatically: message.hideAutomatically
    property alias hideDelay: message.hideDelay
    /// The board's item bar, when the scene has a board.
    property Item itemBar: null
    /// The alert is shown over the item bar, where a story banner stands while the bar shows nothing.
    readonly property bool coversItemBar: banner.visible && itemBar !== null && itemBar.visible && itemBar.width > 0

    anchors.fill: parent

    // The room that the banner takes, in the layer's frame: the item bar below the event's strip while the bar shows.
    function place() {
        let top = Theme.smallGap;
        let room = 0;
        if (itemBar && itemBar.visible && itemBar.width > 0) {
            top = alert.mapFromItem(itemBar, 0, 0).y;
            const bottom = alert.mapFromItem(itemBar, 0, itemBar.height).y;
            const strips = itemBar.eventStrip.children;
            for (let i = 0; i < strips.length; ++i) {
                if (strips[i].visible) top = Math.max(top, alert.mapFromItem(strips[i], 0, strips[i].height).y);
            }
            room = bottom - top;
        }
        banner.y = top;
        banner.height = Math.max(room, words.height + 2 * Theme.smallGap);
    }
    onWidthChanged: place()
    onHeightChanged: place()

    MessagingController { alertMessage: message }
    Plate {
        id: banner
        objectName: "Alert"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.smallGap
        width: alert.width - 2 * Theme.smallGap
        height: words.height + 2 * Theme.smallGap
        radius: Theme.radius
        color: Theme.overlay
        borderWidth: Theme.outline
        borderColor: Theme.gold.light
        // An instant show plays nothing, so the banner must be whole whenever it is hidden.
        onVisibleChanged: if (visible) alert.place(); else { opacity = 1; scale = 1 }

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
