import QtQuick
import Engine
import Kit

// The standard button: a caption, an icon or both. It turns grey while it is not interactable.
Pressable {
    id: button

    property Tone tone: Theme.green
    property alias text: caption.text
    property alias textKey: caption.textKey
    /// Buttons that name one row share the size of their captions.
    property alias sizeGroup: caption.sizeGroup
    property alias icon: icon.source
    readonly property alias label: caption
    readonly property alias picture: icon

    readonly property Tone shownTone: interactable ? tone : Theme.grey
    readonly property real sidePadding: height * 0.3
    readonly property real iconRoom: icon.visible ? icon.width + content.spacing : 0

    implicitWidth: Math.max(2.6 * height, caption.implicitWidth + iconRoom + 2 * sidePadding)
    implicitHeight: Theme.buttonHeight

    Slab { id: face; anchors.fill: parent; tone: button.shownTone; radius: height * 0.32; shadow: 8 }
    Row {
        id: content
        anchors { centerIn: parent; verticalCenterOffset: -face.lip * 0.6 }
        spacing: Theme.smallGap

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; visible: source !== ""; size: button.height * 0.58 }
        OutlinedText {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 2 * button.sidePadding - button.iconRoom)
            // A long translation takes a second line before it shrinks far.
            height: Math.min(implicitHeight, button.height - 1.5 * face.lip)
            wrap: true
            oneLineShrink: Theme.oneLineShrink
            tone: button.shownTone
            fontSize: Theme.buttonSize * button.height / Theme.buttonHeight
        }
    }
}
