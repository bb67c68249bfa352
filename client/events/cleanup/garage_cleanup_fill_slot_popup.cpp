/*
 * Prepares the panel for filling one slot: the needed item, the rewards that the fill would bring,
 * and the action behind the button. Setup must run before TryFillSlot, because it stores that
 * action for the chosen slot. The panel closes only when the menu state accepts the fill.
 */
#include "client/events/cleanup/garage_cleanup_fill_slot_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/events/cleanup/garage_cleanup_card.h"
#include "logic/board/items/item_definition.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void GarageCleanupFillSlotPopup::Setup(const GarageCleanupEventMenuState& menuState,
                                       const GarageCleanupBoardInfo& boardInfo,
                                       const GarageCleanupEventModel& eventModel, int32_t slotIndex) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    const Vantor::Ptr<const ItemDefinition> item = GarageCleanupCard::RequiredItem(player, boardInfo, slotIndex);
    const int32_t available = item ? GarageCleanupCard::CountOnMergeBoards(player, item->ConfigKey) : 0;
    // Marked only when there are more of the item than this slot takes.
    _fillItem->SetIndicator(item, available, 1, available > 1);
    RefreshRewards(eventModel, slotIndex);

    // Holds a copy of the menu state and the event's id, not references to Setup's arguments,
    // because it runs at a later press. If the event is gone by then, nothing happens and the
    // panel stays open.
    _tryFillAction = [this, menuState, eventId = eventModel.ActivableId, slotIndex] {
        const Vantor::Ptr<PlayerModel> current = VantorClient::PlayerModel();
        const GarageCleanupEventModel* event = current ? current->GarageCleanupEvents->TryGetState(eventId) : nullptr;
        if (event && menuState.TryFillBoardSlot(*event, slotIndex)) Close();
    };
}

void GarageCleanupFillSlotPopup::RefreshRewards(const GarageCleanupEventModel& eventModel, int32_t slotIndex) {
    ClearRewards();

    const PlayerModel& player = *VantorClient::PlayerModel();
    bool made = false;
    if (const GarageCleanupPatternSetInfo* patterns = GarageCleanupCard::LevelPatterns(eventModel)) {
        for (const auto* tier : GarageCleanupCard::Tiers(*patterns)) {
            // The |= calls InstantiateRewards for every tier; a short-circuiting || would stop
            // adding rewards after the first success.
            made |= InstantiateRewards(player, eventModel, *tier, slotIndex);
        }
    }
    made |= AddRewards(eventModel.GetSlotFillReward().Get());
    ShowRewards(made);
}

bool GarageCleanupFillSlotPopup::InstantiateRewards(const PlayerModel& player, const GarageCleanupEventModel& event,
                                                    const std::vector<GarageCleanupPatternInfo>& patterns,
                                                    int32_t slotIndex) {
    if (!event.BoardModel) return false;

    bool made = false;
    for (const GarageCleanupPatternInfo& pattern : patterns) {
        if (event.BoardModel->IsPatternClaimed(pattern.ConfigKey)) continue;
        // Keeps only the patterns that filling this slot would complete, so the list shows what
        // this one fill pays.
        if (!event.BoardModel->WillPatternBeFilled(player, pattern, slotIndex)) continue;
        made |= AddRewards(GarageCleanupCard::RewardRow(player, pattern.RewardId));
    }
    return made;
}

void GarageCleanupFillSlotPopup::TryFillSlot() {
    // Runs a copy, so the action stays alive even if _tryFillAction is replaced during the call.
    // Before any Setup it is empty and the press does nothing.
    if (const auto action = _tryFillAction) action();
}

} // namespace Client
