/*
 * Builds a generation context from a player by passing on references to its states, generator and
 * config, together with the first active garage clean-up event or null.
 */
#include "logic/board/producers/generation_context.h"

#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"

namespace GameLogic {
namespace {

Ptr<const GarageCleanupEventModel> FirstActiveGarageCleanup(const PlayerModel& player) {
    // When several are active, the one at the front is taken.
    const auto active = player.GarageCleanupEvents->GetActiveStates(player);
    return active.empty() ? nullptr : active.front();
}

} // namespace

GenerationContext::GenerationContext(PlayerModel& player)
    : GenerationContext(*player.Statistics, *player.DistributionStates, *player.SpawnFactoryState, *player.Random,
                        player.Config(), FirstActiveGarageCleanup(player)) {}

} // namespace GameLogic
