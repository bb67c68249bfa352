import QtQuick
import Engine
import Client

// The "i" on a reward cell, shown for items only. C++ takes its `button`.
Pressable {
    id: info

    property real size: 54
    readonly property alias button: button

    objectName: "RewardInfo"
    visible: false
    width: size
    height: size

    InfoButton { id: button }
    Icon { anchors.fill: parent; size: info.size; source: "icons/info" }
}
