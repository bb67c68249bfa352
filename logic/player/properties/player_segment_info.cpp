/*
 * Registers the game's segment class and its source item with the serializer; there is no logic
 * here.
 */
#include "logic/player/properties/player_segment_info.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PlayerSegmentInfo, "GameLogic.Player.Properties",
    Base(PlayerSegmentInfoBase));

VANT_RECORD(PlayerSegmentInfoSourceItem, "GameLogic.Player.Properties",
    Base(PlayerSegmentColumns));

} // namespace GameLogic
