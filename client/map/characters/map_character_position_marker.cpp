/*
 * Reads the marker's position from its configured name, parsing it anew on each call.
 */
#include "client/map/characters/map_character_position_marker.h"

namespace Client {

GameLogic::MapCharacterPositionId MapCharacterPositionMarker::UniqueId() const {
    return Vantor::TryParseEnum<GameLogic::MapCharacterPositionId>(_uniqueId).ValueOrDefault();
}

} // namespace Client
