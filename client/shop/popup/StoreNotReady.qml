import QtQuick
import Engine
import Client

// Stands in for what the store sells while the store cannot be reached.
Card {
    // As wide as the shop's list, in a section's grid as under the offers.
    width: 940
    height: 250

    Icon { x: 34; anchors.verticalCenter: parent.verticalCenter; size: 180; source: "store_closed" }
    BodyText { objectName: "Text"; x: 240; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 34 }
}
