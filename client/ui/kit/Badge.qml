import QtQuick
import Engine
import Kit

// A count or a short word on a corner of something. Without a text it is a dot.
Slab {
    id: badge

    property alias text: caption.text
    property alias textKey: caption.textKey
    readonly property alias label: caption

    implicitWidth: Math.max(height, caption.implicitWidth + height * 0.55)
    implicitHeight: caption.text === "" ? 38 : 60
    tone: Theme.red
    radius: height / 2
    borderColor: "white"
    gloss: 0
    shadow: 6

    Label { id: caption; anchors { centerIn: parent; verticalCenterOffset: -2 } fontSize: badge.height * 0.6 }
}
