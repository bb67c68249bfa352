import QtQuick
import Engine
import Client

// The marker that stands on a visible hotspot's anchor: a pin, and the icon of what the hotspot is.
Item {
    id: visual
    objectName: "HotspotVisual"

    HotspotClickable {}
    HotspotMapIdentifier { iconBackground: pin.runner; iconForeground: icon.runner; collider: tapArea }

    // Its bottom left corner stands on the anchor.
    Item {
        id: tapArea
        objectName: "HotspotTapArea"
        width: 80
        height: 94
        SceneObject.hitTarget: true

        AnimatedSkeleton { id: pin; objectName: "Pin"; anchors.centerIn: parent; width: 80; height: 94; source: "hotspot_pointer"; statesFile: "hotspot_pointer" }
        AnimatedSkeleton { id: icon; objectName: "Icon"; anchors.centerIn: parent; width: 80; height: 94; source: "hotspot_icon"; statesFile: "hotspot_icon" }
    }
}
