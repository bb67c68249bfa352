// Makes an action of any registered kind by filling the members in its table, so that a new action is covered as soon
// as it is registered. Most values are ones that the config or the player knows; now and then one is nonsense.
#pragma once

#include "logic/player/player_model.h"
#include "sdk/model/actions/player_action.h"
#include "tests/support/soak/dice.h"

namespace GameLogic {

struct DealtAction {
    Shared<PlayerActionBase> Action;
    /// A member is null, unknown or out of range, so that the action may throw where it has no refusal for that.
    bool IsMalformed = false;
};

/// By ascending type code.
std::vector<const TypeInfo*> AllActionKinds();

DealtAction DealAction(const TypeInfo& kind, const PlayerModel& player, Dice& dice);

/// The board that the player is looking at, or else the garage.
const MergeBoard& BoardInView(const PlayerModel& player);
MergeBoardId BoardIdInView(const PlayerModel& player);

} // namespace GameLogic
