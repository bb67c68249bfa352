import QtQuick
import Engine
import Kit

// A pulsing count for the corner of a button. C++ takes its `indicator`.
Item {
    readonly property alias indicator: indicator

    visible: false
    width: 60
    height: width

    RedDotNumberIndicator { id: indicator; animatedObject: pulse; numberText: badge.label }
    Item {
        id: pulse
        width: parent.width
        height: parent.height

        TweenAnimation { to: 1.14; options { duration: 0.45; ease: Easing.InOutSine } loops: 6; yoyo: true; ambient: true }
        Badge { id: badge; anchors.centerIn: parent; height: parent.height }
    }
}
