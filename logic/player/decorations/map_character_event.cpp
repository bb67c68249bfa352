/*
 * Lists the serialized members of a map character's appearance. The position enum is only
 * forward-declared in the header, so its full definition is included here before the table.
 */
#include "logic/player/decorations/map_character_event.h"

#include "logic/player/decorations/map_character_position_id.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(MapCharacterEventDefinition, "GameLogic.MapCharacters",
    Member(1, ConfigKey),
    Member(2, OpensAtHotspot),
    Member(3, ClosesAtHotspot),
    Member(4, CharacterType),
    Member(5, CharacterAppearDirection),
    Member(6, CharacterActDirection),
    Member(7, CharacterAppearType),
    Member(8, Priority),
    Member(9, CharacterPositionId));

} // namespace GameLogic
