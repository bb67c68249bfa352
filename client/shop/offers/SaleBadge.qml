import QtQuick
import Engine
import Client

// A red burst with a word of the sale on it, tilted over a corner. C++ takes its `indicator`.
Item {
    id: badge

    readonly property alias indicator: indicator

    objectName: "SaleBadge"
    visible: false
    width: 190
    height: 190
    rotation: 12

    SaleIndicator { id: indicator; saleText: text }
    Picture { anchors.fill: parent; source: "sale_badge" }
    OutlinedText {
        id: text
        objectName: "SaleText"
        // The burst's body without its points, where two short lines read at nearly their full size.
        anchors { fill: parent; leftMargin: 36; rightMargin: 36; topMargin: 44; bottomMargin: 44 }
        tone: Theme.red
        fontSize: 34
        wrap: true
        oneLineShrink: Theme.oneLineShrink
    }
}
