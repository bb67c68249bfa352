import QtQuick
import Engine
import Kit

// A pulsing dot for the corner of a button. C++ takes its `indicator`.
Item {
    readonly property alias indicator: indicator

    visible: false
    width: 42
    height: width

    RedDotIndicator { id: indicator; animatedObject: dot }
    Badge {
        id: dot
        width: parent.width
        height: parent.height

        TweenAnimation { to: 1.18; options { duration: 0.45; ease: Easing.InOutSine } loops: 6; yoyo: true; ambient: true }
    }
}
