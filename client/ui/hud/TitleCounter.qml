import QtQuick
import Engine
import Client

// One counter of the title bar. Rewards fly to its `target`, which is where its icon is.
Item {
    id: counter

    default property alias destination: target.data
    property alias icon: face.icon
    readonly property alias label: face.label
    readonly property alias target: target
    readonly property alias landing: landing

    width: 254
    height: 92

    Counter { id: face; anchors.fill: parent; picture.visible: false }
    Icon {
        id: target
        size: counter.height
        source: face.icon
        TweenAnimation { id: landing; from: 1.3; to: 1; options.duration: 0.2 }
    }
}
