/*
 * Carries out collecting, selling, undoing a sale and speeding up an item on a board. Where a cell
 * is given, CheckItemAt tests the item there against a rule, and its failure code is returned
 * unchanged. The trade itself is left to MasterFunctions, and the acts it yields go to the caller
 * through ReturnList. A sale can be undone until the remembered sale is cleared, so undoing and
 * clearing work on the same piece of player progress.
 */
#include "logic/actions/board/item_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/item_operations.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/board/behaviours/collect_value.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryMasterFunctionsCollectItemFromBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsCollectItemFromBoard),
    Member(1, MergeBoardId),
    Member(2, CollectPosition));

VANT_CLASS(TryMasterFunctionsSellItemFromBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsSellItemFromBoard),
    Member(1, MergeBoardId),
    Member(2, SellPosition));

// No cell or item type is stored: what to give back comes from the sale remembered for the player.
VANT_CLASS(TryMasterFunctionsUndoSellItem, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsUndoSellItem),
    Member(1, MergeBoardId));

// The action has no data, which the table has to allow explicitly.
VANT_CLASS(ProgressStateClearUndoSellItem, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ProgressStateClearUndoSellItem), AllowNoMembers);

VANT_CLASS(TryMasterFunctionsSpeedUpItemOnBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsSpeedUpItemOnBoard),
    Member(1, MergeBoardId),
    Member(2, SpeedUpPosition));

VantActionResult TryMasterFunctionsCollectItemFromBoard::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                   bool commit) const {
    if (!commit) return ActionResult::Success;

    // The check has to pass before the cell is read, because the code below dereferences the item
    // without a null test.
    const VantActionResult found = CheckItemAt(board, CollectPosition, std::mem_fn(&MergeItem::IsCollectable));
    if (!found.IsSuccess()) return found;

    // Sent for every kind of collectable, with the progress as it was before.
    const Shared<MergeItem> item = board[CollectPosition];
    // A reference, not a snapshot. Moving the event below the collecting call would report the
    // progress with this item already added.
    const ProgressState& progress = *player.ProgressState;
    player.SendAnalyticsEvent(AnalyticsEventEventProgressCollected(
        player, MergeBoardId, EventProgressCollectValue::CalculateCollectValue(item->Definition()),
        progress.GetEventProgress(MergeBoardId), progress.GetEventStartedTimes(MergeBoardId)));

    // The local Shared handle keeps the item alive during the call, even if the board lets go of
    // it on the way.
    ReturnList.Deliver(
        MasterFunctions::TryToCollectItemFromBoard(board, *item, CollectPosition, player, player.CurrentTime()));
    return ActionResult::Success;
}

VantActionResult TryMasterFunctionsSellItemFromBoard::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                bool commit) const {
    if (!commit) return ActionResult::Success;

    // Whether an item can be sold depends on the game config, so a plain member function does not
    // fit as the rule and the lambda brings the config along.
    const auto canBeSold = [&](const MergeItem& item) { return item.CanBeSold(player.Config()); };
    const VantActionResult found = CheckItemAt(board, SellPosition, canBeSold);
    if (!found.IsSuccess()) return found;

    // The trade's outcome is not turned into an error: a sale that yields nothing still ends in
    // Success, and the caller sees it from the acts.
    const ItemTrade sale =
        MasterFunctions::TryToSellItemFromBoard(board, board[SellPosition], SellPosition, player, player.CurrentTime());
    ReturnList.Deliver(sale.Acts);
    return ActionResult::Success;
}

VantActionResult TryMasterFunctionsUndoSellItem::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    // Success is returned whether or not there was a sale to undo; only the delivered acts show
    // the difference. On a dry run nothing is delivered.
    if (commit) ReturnList.Deliver(MasterFunctions::TryToUndoSellItem(player, board, player.CurrentTime()).Acts);
    return ActionResult::Success;
}

VantActionResult ProgressStateClearUndoSellItem::Execute(PlayerModel& player, bool commit) const {
    // Needs no board, so it works whichever board the sale was made on.
    if (commit) player.ProgressState->ClearUndoSellItem();
    return ActionResult::Success;
}

VantActionResult TryMasterFunctionsSpeedUpItemOnBoard::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                 bool commit) const {
    if (!commit) return ActionResult::Success;

    // Tests only that the item can be sped up. Whether the player can pay is settled in the call
    // below, which is given the wallet.
    const VantActionResult found = CheckItemAt(board, SpeedUpPosition, std::mem_fn(&MergeItem::CanBeSpedUp));
    if (!found.IsSuccess()) return found;

    const Shared<MergeItem> item = board[SpeedUpPosition];
    GenerationContext context(player);
    // The generation context is created for this one call, in case finishing the item brings new
    // ones onto the board.
    const ItemTrade speedUp = MasterFunctions::TryToSpeedUpItemOnBoard(
        context, board, *item, SpeedUpPosition, *player.ProgressState, *player.Wallet, player.CurrentTime());
    ReturnList.Deliver(speedUp.Acts);
    return ActionResult::Success;
}

} // namespace GameLogic
