/*
 * Fills the panel for one tier of patterns. `Setup` hands all variants to the pattern view, which
 * cycles through them, and then rebuilds the reward list from a single variant. The rewards
 * therefore stay the same while the dots change.
 */
#include "client/events/cleanup/garage_cleanup_pattern_info_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/events/cleanup/garage_cleanup_card.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void GarageCleanupPatternInfoPopup::Setup(const GarageCleanupEventModel& eventModel,
                                          const GarageCleanupPattern::Patterns& patternInfos) {
    _pattern->Refresh(patternInfos);
    RefreshRewards(eventModel, patternInfos);
}

void GarageCleanupPatternInfoPopup::RefreshRewards(const GarageCleanupEventModel& eventModel,
                                                   const GarageCleanupPattern::Patterns& patternInfos) {
    ClearRewards();

    // The first variant still to win names the rewards, one entry for each.
    const PlayerModel& player = *VantorClient::PlayerModel();
    bool made = false;
    for (const GarageCleanupPatternInfo& variant : patternInfos) {
        // Without a board model no variant counts as claimed, so the search starts from the first.
        if (eventModel.BoardModel && eventModel.BoardModel->IsPatternClaimed(variant.ConfigKey)) continue;
        made = AddRewards(GarageCleanupCard::RewardRow(player, variant.RewardId));
        // A variant whose row is missing or empty is passed over: if the first is claimed and the
        // second has no row, the third supplies the entries. If none does, the reward panel is
        // hidden.
        if (made) break;
    }
    ShowRewards(made);
}

} // namespace Client
