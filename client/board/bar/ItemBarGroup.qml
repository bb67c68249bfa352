import QtQuick
import Engine
import Client

// A part of the item bar that pops up when it is shown. C++ takes its `tweened`.
CenteredColumn {
    readonly property alias tweened: tweened

    visible: false
    anchors.verticalCenter: parent.verticalCenter
    spacing: 4

    TweenedItem { id: tweened; showAnimations: [pop] }
    TweenAnimation { id: pop; from: 0.6; to: 1; options.duration: 0.22; options.ease: Easing.OutBack }
}
