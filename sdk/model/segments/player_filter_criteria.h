// Picks the audience of something that is sent to many players: those who are named, and those who meet a condition.
#pragma once

#include <vector>

#include "sdk/core/ids/entity_id.h"
#include "sdk/model/segments/player_condition.h"

namespace Vantor {

struct PlayerFilterCriteria {
    Nullable<std::vector<EntityId>> PlayersToInclude;
    Shared<const PlayerCondition> Condition;

    bool IsEmpty() const { return PlayersToInclude.OrEmpty().empty() && !Condition; }
};

} // namespace Vantor
