// An appearance of a character on the estate map: who stands where, between which two points of the story.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/enum.h"
#include "sdk/core/references/game_config_data.h"
#include "sdk/core/references/string_id.h"

namespace GameLogic {

VANT_STRING_ID(MapCharacterEventId);

VANT_ENUM(MapCharacterType, Undefined = 0, Olvyn = 1, Grandma = 2, Kestin = 3, Dog = 4);
VANT_ENUM(MapCharacterDirection, Undefined = 0, NorthEast = 1, SouthEast = 2, SouthWest = 3, NorthWest = 4);
VANT_ENUM(MapCharacterTransitionType, Undefined = 0, Fade = 1, Walk = 2);
enum class MapCharacterPositionId : int32_t;

struct MapCharacterEventDefinition : IGameConfigData<MapCharacterEventId> {
    MapCharacterEventId ConfigKey;
    /// The appearance is active while this hotspot, or one that it leads to, is visible...
    HotspotId OpensAtHotspot{};
    /// ...until this one is completed.
    HotspotId ClosesAtHotspot{};
    MapCharacterType CharacterType{};
    MapCharacterDirection CharacterAppearDirection{};
    MapCharacterDirection CharacterActDirection{};
    MapCharacterTransitionType CharacterAppearType{};
    /// Of a character's active appearances, the highest is shown.
    int32_t Priority = 0;
    MapCharacterPositionId CharacterPositionId{};
};
VANT_DECLARE(MapCharacterEventDefinition);

} // namespace GameLogic
