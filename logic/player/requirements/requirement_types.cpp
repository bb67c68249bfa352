/*
 * Adds the concrete costs, the two amount pairs and the nine kinds of requirement to the
 * serializer's type list; abstract bases are left out, so a new kind has to be added by its own
 * type.
 */
#include "logic/player/requirements/requirement_types.h"

#include "logic/player/requirements/amount_pairs.h"
#include "logic/player/requirements/requirements.h"

namespace GameLogic {

void RegisterRequirementTypes(TypeList& types) {
    types.Add<GameCurrencyCost, EventCurrencyCost, NoCost, ItemAmountPair, CurrencyAmountPair>();
    types.Add<HotspotCompletedRequirement, HotspotVisibleRequirement, HotspotVisibleOrCompletedRequirement>();
    types.Add<PlayerItemRequirement, PlayerSeenItemRequirement, PlayerLevelRequirement, PlayerIsDeveloperRequirement>();
    types.Add<CostRequirement, ImpossibleRequirement>();
}

} // namespace GameLogic
