import QtQuick
import Engine
import Client

// One counter of the title bar. The item itself is only as large as the icon, so that this is where rewards land.
Item {
    id: counter

    property alias icon: face.icon
    readonly property alias label: face.label
    readonly property alias landing: landing
    readonly property alias fullWidth: face.width

    width: 92
    height: 92

    Counter { id: face; width: 254; height: counter.height; picture.visible: false }
    Icon {
        size: counter.height
        source: face.icon
        TweenAnimation { id: landing; from: 1.3; to: 1; options.duration: 0.2 }
    }
}
