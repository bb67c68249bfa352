import QtQuick
import Engine
import Client

// A red burst with a word of the sale on it, tilted over a corner. C++ takes its `indicator`.
Item {
    id: badge

    readonly property alias indicator: indicator

    objectName: "SaleBadge"
    visible: false
    width: 170
    height: 170
    rotation: 12

    SaleIndicator { id: indicator; saleText: text }
    Picture { anchors.fill: parent; source: "sale_badge" }
    OutlinedText {
        id: text
        objectName: "SaleText"
        anchors { fill: parent; margins: 30 }
        tone: Theme.red
        fontSize: 34
        wrap: true
        oneLineShrink: Theme.oneLineShrink
    }
}
