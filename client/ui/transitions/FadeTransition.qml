import QtQuick
import Engine
import Kit

// An item that fades and grows in and out through its `transition`. It begins hidden unless `startsShown` is set.
Item {
    id: root

    property real seconds: 0.25
    property bool startsShown: false
    readonly property alias transition: transition

    AnimatedTransition { id: transition; animator: animator }
    StateAnimator {
        id: animator

        AnimatorState {
            name: "Initial"
            KeyTrack { property: "opacity"; keys: [[0, root.startsShown ? 1 : 0]] }
            KeyTrack { property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "Appear"
            trigger: "Appear"
            onFinished: transition.OnAppeared()
            KeyTrack { property: "opacity"; keys: [[0, 0], [root.seconds, 1, "OutQuad"]] }
            KeyTrack { property: "scale"; keys: [[0, 0.85], [root.seconds, 1, "OutBack"]] }
        }
        AnimatorState {
            name: "Disappear"
            trigger: "Disappear"
            onFinished: transition.OnDisappeared()
            KeyTrack { property: "opacity"; keys: [[0, 1], [root.seconds, 0, "InQuad"]] }
            KeyTrack { property: "scale"; keys: [[0, 1], [root.seconds, 0.85, "InQuad"]] }
        }
    }
}
