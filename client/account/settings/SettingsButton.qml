import QtQuick
import Engine
import Client

// A wide button of the settings: a white picture on its left and the caption beside it.
Pressable {
    id: button

    property Tone tone: Theme.blue
    property alias symbol: symbol.source
    property alias textKey: caption.textKey
    /// The buttons of one block share the size of their captions.
    property alias sizeGroup: caption.sizeGroup
    readonly property alias label: caption

    readonly property Tone shownTone: interactable ? tone : Theme.grey
    /// The room between the caption and the button's right edge, as the kit's buttons keep it.
    readonly property real sidePadding: height * 0.3

    width: 389
    height: 112

    Slab { id: face; anchors.fill: parent; tone: button.shownTone; radius: height * 0.32; shadow: 8 }
    Symbol { id: symbol; x: 20; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 } size: 66; tone: button.shownTone }
    OutlinedText {
        id: caption
        x: 96
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        width: button.width - x - button.sidePadding
        height: button.height - 16
        // A long caption takes a second line rather than shrink on one, and with it every caption of its block.
        wrap: true
        oneLineShrink: 1
        fontSize: 40
        tone: button.shownTone
    }
}
