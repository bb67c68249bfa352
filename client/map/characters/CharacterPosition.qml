import QtQuick
import Engine
import Client

// A marker where a story character can stand: `CharacterPosition { uniqueId: "DrivewayStatue"; x: …; y: … }`.
Item {
    property alias uniqueId: marker.uniqueId
    property alias characterScale: marker.characterScale
    property alias orderInLayer: marker.orderInLayer

    SceneObject.tag: "MapCharacterPositions"
    MapCharacterPositionMarker { id: marker }
}
