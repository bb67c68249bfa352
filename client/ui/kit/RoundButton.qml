import QtQuick
import Engine
import Kit

// A round button with one of the pictures of art/symbols/.
Pressable {
    id: button

    property Tone tone: Theme.blue
    property alias symbol: symbol.source
    property real size: 104

    width: size
    height: size

    Slab { id: face; anchors.fill: parent; tone: button.interactable ? button.tone : Theme.grey; radius: height / 2; gloss: 0; shadow: 8 }
    Symbol { id: symbol; anchors.centerIn: parent; tone: face.tone; size: button.size * 0.54 }
}
