/*
 * Registers both of the codex's reward claims with the type list, for items and chains.
 */
#include "logic/actions/codex/codex_action_types.h"

#include "logic/actions/codex/discovery_reward_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterCodexActionTypes(TypeList& types) {
    types.Add<ClaimItemDiscoveryReward, ClaimItemDiscoveryCompletionReward>();
}

} // namespace GameLogic
