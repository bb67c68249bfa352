/*
 * Shortcuts built on the Player and Board accessors of the implementing class, so a collection
 * context need not write wallet access or booster reporting itself.
 */
#include "logic/board/behaviours/collection_context.h"

#include "logic/analytics/board_analytics.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"

namespace GameLogic {

Wallet& ICollectionContext::Wallet() const {
    return *Player().Wallet;
}

void ICollectionContext::ReportBoosterUsed(ItemType booster, VantDuration duration) const {
    Player().SendAnalyticsEvent(AnalyticEventBoosterUsed(Player(), booster, Board().GetBoardIdentifier(), duration));
}

} // namespace GameLogic
