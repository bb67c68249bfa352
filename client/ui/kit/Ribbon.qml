import QtQuick
import Engine
import Kit

// A title on a banner with folded ends.
Item {
    id: ribbon

    property Tone tone: Theme.teal
    property alias text: title.text
    property alias textKey: title.textKey
    readonly property alias label: title

    implicitWidth: 760
    implicitHeight: 132

    component Tail: Picture {
        y: ribbon.height * 0.2
        width: ribbon.height
        height: ribbon.height
        source: "kit/ribbon_tail"
        color: ribbon.tone.base
    }

    Tail {}
    Tail { x: ribbon.width - width; mirrored: true }
    Slab {
        anchors { fill: parent; leftMargin: ribbon.height * 0.56; rightMargin: ribbon.height * 0.56 }
        tone: ribbon.tone
        radius: 24
        gloss: 0.18
        shadow: 10

        OutlinedText {
            id: title
            anchors { fill: parent; margins: Theme.gap; topMargin: 4; bottomMargin: 20 }
            wrap: true
            oneLineShrink: Theme.oneLineShrink
            tone: ribbon.tone
            fontSize: ribbon.height * 0.48
        }
    }
}
