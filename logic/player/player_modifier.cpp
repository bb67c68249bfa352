/*
 * Registers the modifiers for serialization; start and duration are stored in the base, and the
 * end is computed from them.
 */
#include "logic/player/player_modifier.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IPlayerModifier, "GameLogic.Player.Modifiers",
    Member(1, ActivatedAt),
    Member(2, Duration));

VANT_CLASS(InfiniteEnergyPlayerModifier, "GameLogic.Player.Modifiers",
    Base(IPlayerModifier), TypeCode(1));

} // namespace GameLogic
