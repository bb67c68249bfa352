import QtQuick
import Engine
import Client

// A story character as it stands on the map: its feet are at the object's own point. The first child is the point
// above the head that the speech bubble follows. A tap on the character makes it talk.
Item {
    id: character

    property alias source: skeleton.source

    Item { objectName: "BubbleAnchor"; y: -124 }
    AnimatedSkeleton {
        id: skeleton
        objectName: "Figure"
        x: -50
        y: -105.5
        width: 100
        height: 115
        statesFile: "map_character"
        resolution: 2

        MapCharacterClickable { character: character }
    }
}
