// A place on the map where a story character can stand. Its object carries the tag "MapCharacterPositions".
#pragma once

#include "engine/scene/component.h"
#include "logic/player/decorations/map_character_position_id.h"

namespace Client {

class MapCharacterPositionMarker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `MapCharacterPositionId`.
    ENGINE_STRING(uniqueId, "None")
    ENGINE_PROPERTY(float, characterScale, 1)
    /// 0 draws the character above everything on the map.
    ENGINE_PROPERTY(int, orderInLayer, 0)

public:
    static constexpr const char* Tag = "MapCharacterPositions";

    /// `None` for a name that is not a position.
    GameLogic::MapCharacterPositionId UniqueId() const;
    float CharacterScale() const { return _characterScale; }
    int OrderInLayer() const { return _orderInLayer; }
};

} // namespace Client
