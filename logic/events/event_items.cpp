/*
 * Lends through the pocket alone, but takes back from both board and pocket, since the player may
 * have moved the item onto the board meanwhile.
 */
#include "logic/events/event_items.h"

#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic {

void LendEventItem(PlayerModel& player, ItemType type) {
    player.Wallet->AddItemToFirstSlotInPocket(type, MergeBoardId::Garage);
}

void TakeBackEventItems(PlayerModel& player, ItemType type) {
    MergeBoard& board = *player.GarageMergeBoard;
    // The count is taken once, before the first removal, and bounds the loop.
    for (int32_t left = board.CountItemsOfType(type, {ItemVisibility::Visible}); left > 0; --left) {
        board.FindAndRemoveFirstVisibleItemOfCertainType(type, player.CurrentTime(), /*areBubbleItemsAllowed=*/false);
    }
    player.Wallet->FindAndRemoveAllItemTypesFromPocket(MergeBoardId::Garage, nullptr, type);
}

} // namespace GameLogic
