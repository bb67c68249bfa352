import QtQuick
import Engine
import Client

// The shop's door to the bundles of the special offers: wrapped presents on a green tile, with their name below.
Pressable {
    id: door

    objectName: "Bundles"
    width: 170
    height: 196

    Slab { width: 170; height: 170; tone: Theme.green; radius: 48; gloss: 0.2; shadow: 10 }
    Icon { x: 22; y: 14; size: 126; source: "offer_bundles" }
    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 138
        width: 190
        height: 58
        tone: Theme.gold
        radius: 29
        OutlinedText { anchors { fill: parent; margins: 6 } textKey: "ShopOfferGroups_Open"; tone: Theme.gold; fontSize: 34; oneLineShrink: Theme.oneLineShrink }
    }
}
