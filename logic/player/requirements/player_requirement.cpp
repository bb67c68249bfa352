/*
 * Reduces both forms of requirement list to one all_of over the requirements' own Matches, which
 * is true when there are no entries.
 */
#include "logic/player/requirements/player_requirement.h"

#include <algorithm>

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(PlayerRequirement, "GameLogic.Player.Requirements");

// Entries are dereferenced directly, so the list must not hold null.
bool PassesRequirements(const RequirementList& requirements, const PlayerModel& player) {
    return std::ranges::all_of(requirements, [&](const auto& requirement) { return requirement->Matches(player); });
}

bool PassesRequirements(const Nullable<RequirementList>& requirements, const PlayerModel& player) {
    return PassesRequirements(requirements.OrEmpty(), player);
}

} // namespace GameLogic
