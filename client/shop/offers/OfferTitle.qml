import QtQuick
import Engine
import Client

// An offer's name on a small banner.
Slab {
    id: plate

    property alias text: label.text
    readonly property alias label: label

    width: 640
    height: 96
    tone: Theme.gold
    radius: 30
    gloss: 0.2
    shadow: 6

    OutlinedText {
        id: label
        objectName: "OfferTitle"
        anchors { fill: parent; margins: Theme.smallGap; bottomMargin: 20 }
        tone: plate.tone
        fontSize: 46
        oneLineShrink: Theme.oneLineShrink
    }
}
