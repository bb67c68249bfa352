// Turns single items into currency and currency into progress on an item. Where an operation takes an item and a cell,
// the caller keeps the item alive: it may leave the board.
#pragma once

#include "logic/actions/operations/payment.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board_act.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

/// What happened on the board, and at what price. Without acts, nothing was paid either way.
struct ItemTrade {
    MergeBoardActs Acts;
    Currencies Currency = Currencies::None;
    int64_t Amount = 0;
    ItemType Item = ItemType::None;
};

namespace MasterFunctions {

/// Records the payment as made for this item on this board.
Payment PayForItem(Wallet& wallet, MergeItem::Price price, CurrencySink sink, MergeBoardId boardId, ItemType item);

MergeBoardActs TryToCollectItemFromBoard(MergeBoard& board, const MergeItem& item, Coordinate cell, PlayerModel& player,
                                         VantTime now);

/// Remembers the sale in place of any earlier one.
ItemTrade TryToSellItemFromBoard(MergeBoard& board, const Shared<MergeItem>& item, Coordinate cell, PlayerModel& player,
                                 VantTime now);
/// Brings back the item last sold from this board, even when the player cannot repay its price. On a full board, the
/// item in its old cell makes way and goes to the pocket. The sale stays remembered.
ItemTrade TryToUndoSellItem(PlayerModel& player, MergeBoard& board, VantTime now);

ItemTrade TryToSpeedUpItemOnBoard(IGenerationContext& context, MergeBoard& board, const MergeItem& item,
                                  Coordinate cell, ProgressState& progress, Wallet& wallet, VantTime now);
Payment TryToFastOpenChest(Wallet& wallet, MergeItem& chest, VantTime now, MergeBoardId boardId);

} // namespace MasterFunctions
} // namespace GameLogic
