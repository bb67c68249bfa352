/*
 * Searches the requirements of the player's visible merge goals for an item type and stops at the
 * first match.
 */
#include "client/map/hotspot_controller.h"

#include "client/app/session/vantor_client.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"

namespace Client::HotspotController {

using namespace GameLogic;

bool IsActiveMergeGoalItem(ItemType itemType) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        // An id without a definition in the config is skipped, as are hotspots of other types.
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        if (!hotspot || hotspot->Type != HotspotType::MergeGoal) continue;

        for (const auto& requirement : hotspot->Requirements.OrEmpty()) {
            const auto* items = dynamic_cast<const PlayerItemRequirement*>(requirement.Get());
            // Requirements of another kind fail the cast and are passed over. A goal that asks for
            // 3 of the item counts, one that asks for 0 does not; what the player already owns
            // plays no part.
            if (items && items->ItemRef.Key() == itemType && items->Requirement > 0) return true;
        }
    }
    return false;
}

} // namespace Client::HotspotController
