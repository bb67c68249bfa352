import QtQuick
import Engine
import Client

// A red burst with a word of the sale on it, tilted over a corner. Its points are short, so that its body holds a long
// word on one line, or two words on two, at no less than the size of the captions beside it. C++ takes its `indicator`.
Item {
    id: badge

    readonly property alias indicator: indicator
    readonly property int wordSize: 36

    objectName: "SaleBadge"
    visible: false
    width: 204
    height: 204
    rotation: 12

    SaleIndicator { id: indicator; saleText: text }
    Picture { anchors.fill: parent; source: "sale_badge" }
    OutlinedText {
        id: text
        objectName: "SaleText"
        // The burst's body without its points.
        anchors { fill: parent; leftMargin: 26; rightMargin: 26; topMargin: 46; bottomMargin: 46 }
        tone: Theme.red
        fontSize: badge.wordSize
        wrap: true
        // Two words take two lines rather than shrink below the captions.
        oneLineShrink: Theme.captionSize / badge.wordSize
    }
}
