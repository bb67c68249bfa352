import QtQuick
import Engine
import Client

// One of the two audio switches: its picture, its name and the switch.
Card {
    id: tile

    property alias symbol: symbol.source
    property alias textKey: name.textKey
    readonly property alias toggle: toggle

    signal switched(bool on)

    width: 389
    height: 150

    // Faded while off, as what it stands for is.
    Symbol { id: symbol; x: 18; anchors.verticalCenter: parent.verticalCenter; size: 64; tone: Theme.wood; opacity: toggle.isOn ? 1 : 0.4 }
    // A clear gap before the switch, whatever the length of the name; both names read at one size.
    BodyText { id: name; x: 90; anchors.verticalCenter: parent.verticalCenter; width: toggle.x - x - Theme.gap; height: 100; oneLineShrink: 0.6; sizeGroup: "SoundSwitchNames" }
    Switch {
        id: toggle
        objectName: tile.objectName + "Switch"
        width: 128
        height: 72
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        onValueChanged: on => tile.switched(on)
    }
}
