import QtQuick
import Engine
import Client

// Where a hotspot's marker appears on the map.
Item {
    property alias hotspot: marker.uniqueId

    objectName: hotspot
    SceneObject.tag: "Hotspots"

    HotspotMarker { id: marker }
}
