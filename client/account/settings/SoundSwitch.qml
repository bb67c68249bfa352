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
    Symbol { id: symbol; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 56; tone: Theme.wood; opacity: toggle.isOn ? 1 : 0.4 }
    // A clear gap before the switch, whatever the length of the name. The names read at the size of the captions of
    // the page's buttons, so the name and the switch take no more width than they need.
    BodyText {
        id: name
        objectName: tile.objectName + "Name"
        x: 78
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.x - x - Theme.smallGap
        height: 100
        oneLineShrink: 0.6
        sizeGroup: "SettingsGrid"
    }
    Switch {
        id: toggle
        objectName: tile.objectName + "Switch"
        width: 112
        height: 64
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        onValueChanged: on => tile.switched(on)
    }
}
