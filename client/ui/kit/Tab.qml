import QtQuick
import Engine
import Kit

// One of several choices; give them all the same ToggleGroup.
ToggleBase {
    id: tab

    property Tone tone: Theme.gold
    property alias text: caption.text
    property alias textKey: caption.textKey
    readonly property alias label: caption

    implicitWidth: 260
    implicitHeight: 96

    Slab { anchors.fill: parent; tone: tab.isOn ? tab.tone : Theme.cream; radius: 28 }
    OutlinedText {
        id: caption
        anchors { fill: parent; margins: Theme.smallGap; topMargin: 4 }
        wrap: true
        oneLineShrink: Theme.oneLineShrink
        tone: tab.tone
        color: tab.isOn ? "white" : Theme.softInk
        outlineWidth: tab.isOn ? 3.5 : 0
    }
}
