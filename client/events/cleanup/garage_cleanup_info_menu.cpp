/*
 * Fills the clean-up's help from the event that the card shows now. `Refresh` runs when the popup
 * is populated: it looks up the player and the event, then fills the item cells and the pattern
 * views. With no event to show, it closes the popup instead.
 */
#include "client/events/cleanup/garage_cleanup_info_menu.h"

#include "client/app/session/vantor_client.h"
#include "client/events/cleanup/garage_cleanup_card.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void GarageCleanupInfoMenu::Refresh() {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    GarageCleanupEventModel* event = player ? GarageCleanupCard::ShownEvent(*player) : nullptr;
    if (!event) {
        // `Refresh` can run while the menus are still in transition, so the close is left to a
        // routine that waits for the transition to end.
        StartRoutine(CloseAfterTransition());
        return;
    }

    RefreshItems(*event);
    if (const GarageCleanupPatternSetInfo* patterns = GarageCleanupCard::LevelPatterns(*event)) {
        RefreshPatterns(*patterns);
    }
}

void GarageCleanupInfoMenu::RefreshItems(const GarageCleanupEventModel& event) {
    const auto& boards = event.Info()->Boards.OrEmpty();
    const Vantor::Ptr<const ItemDefinition> example =
        boards.empty() ? nullptr : GarageCleanupCard::RequiredItem(*VantorClient::PlayerModel(), boards.front(), 0);
    // All cells show the same example item. Without a board, or without an item for its first
    // slot, they are all hidden.
    for (const Ref<SkeletonInfoItemIndicator>& cell : _fillItems) {
        if (!example) {
            SetActive(cell, false);
            continue;
        }
        SetActive(cell, true);
        cell->SetIndicator(*example, 0, 0, {});
        cell->HideAmount();
    }
}

void GarageCleanupInfoMenu::RefreshPatterns(const GarageCleanupPatternSetInfo& patternSet) {
    // The empty callback leaves the views without a tap action.
    ShowPatternTiers(_patternParent, _patternTemplate.Get(), patternSet, {});
}

Routine GarageCleanupInfoMenu::CloseAfterTransition() {
    co_await WaitUntil([this] { return !Menus().IsInTransition(); });
    NegativeActionDone();
}

} // namespace Client
