import QtQuick
import Engine
import Client

// How much of a reward a pack or a mail gives, under its card: the currencies' amounts and the items' counts of one row
// in one place, size and tone.
OutlinedText {
    objectName: "Amount"
    y: 136
    width: parent.width
    height: 48
    fontSize: 40
    tone: Theme.gold
    sizeGroup: "PackAmounts"
}
