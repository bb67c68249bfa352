import QtQuick
import Engine
import Kit

// A button that costs something: `text` is the price and `icon` its currency. What it buys may stand above the price.
Pressable {
    id: button

    property Tone tone: Theme.green
    property alias text: price.text
    property alias icon: icon.source
    property alias caption: caption.text
    property alias captionKey: caption.textKey
    property bool affordable: true
    readonly property alias label: price
    readonly property alias captionLabel: caption
    readonly property alias picture: icon

    readonly property Tone shownTone: interactable ? tone : Theme.grey
    readonly property real room: width - 2 * Math.min(Theme.gap, 0.09 * width)
    property real lineHeight: height * (caption.visible ? 0.42 : 0.58)

    implicitWidth: 320
    implicitHeight: Theme.buttonHeight * (caption.visible ? 1.2 : 1)

    Slab { id: face; anchors.fill: parent; tone: button.shownTone; radius: Math.min(40, height * 0.32); shadow: 8 }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -face.lip * 0.6 }

        OutlinedText {
            id: caption
            visible: text !== ""
            width: button.room
            tone: button.shownTone
            fontSize: button.height * 0.23
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.smallGap

            Icon { id: icon; visible: source !== ""; size: button.lineHeight; source: "icons/diamond" }
            OutlinedText {
                id: price
                width: Math.min(implicitWidth, button.room - (icon.visible ? icon.width + Theme.smallGap : 0))
                height: button.lineHeight
                tone: button.affordable ? button.shownTone : Theme.red
                color: button.affordable ? "white" : "#ffd5cd"
                fontSize: button.lineHeight * 0.72
            }
        }
    }
}
