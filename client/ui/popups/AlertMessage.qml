import QtQuick
import Engine
import Kit

// The layer of a scene in which `MessagingController` shows its alert.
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
        anchors { centerIn: parent; verticalCenterOffset: -alert.height * 0.18 }
        width: Theme.popupWidth
        height: words.height + 2 * Theme.gap + Theme.smallGap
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
            color: "white"
            fontSize: 44
        }
    }
}
