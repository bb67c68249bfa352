/*
 * Turns taps on a merge board into payments and board changes. The activation action looks up its
 * board itself, while the others receive it through ExecuteOn. Where a tap yields board acts,
 * these go first to the discovery bookkeeping and then to the action's ReturnList, so progress and
 * caller work from the same acts. A bubble or a locked item is paid for before the board changes,
 * a producer only after it has given something. Starting a chest's countdown delivers nothing, and
 * buying it off delivers the payment's result instead of acts.
 */
#include "logic/actions/board/tap_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/discovery_operations.h"
#include "logic/actions/operations/item_operations.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// ReturnList has no Member entry: the table describes the request, board and cell, and the list is
// where this instance hands back its outcome.
VANT_CLASS(TryMergeBoardProcessActivationForCoordinate, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MergeBoardProcessActivationForCoordinate),
    Member(1, MergeBoardId),
    Member(2, X),
    Member(3, Y));

VANT_CLASS(TryMergeBoardProcessChestClickForCoordinate, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MergeBoardProcessChestClickForCoordinate),
    Member(1, MergeBoardId),
    Member(2, X),
    Member(3, Y));

VANT_CLASS(TryToStartChestOpen, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::StartChestOpen),
    Member(1, MergeBoardId),
    Member(2, ChestPosition));

VANT_CLASS(TryToFastOpenChest, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::FastOpenChest),
    Member(1, MergeBoardId),
    Member(2, ChestPosition));

VANT_CLASS(ProcessBubbleClick, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ProcessBubbleClick),
    Member(1, MergeBoardId),
    Member(2, ClickPosition));

VANT_CLASS(ProcessUnlockItem, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ProcessUnlockItem),
    Member(1, MergeBoardId),
    Member(2, ClickPosition));

namespace {

// Takes the producer's type instead of the item, because by the time the charge is made the item
// may have left the board.
void ChargeForTap(PlayerModel& player, MergeBoardId boardId, ItemType producer) {
    const SharedGlobals& globals = *player.Config().SharedGlobals;
    const int32_t cost = globals.DefaultActivationCost;
    // A cost of zero or less ends here, so a free tap neither reports a waived payment nor touches
    // the refill time.
    if (cost < 1) return;

    Wallet& wallet = *player.Wallet;
    const AnalyticsContext context = AnalyticsContext::ForItem(boardId, producer);
    if (PlayerExtensions::HasInfiniteEnergy(player)) {
        // Analytics measure how much energy the booster saves.
        wallet.ReportWaivedPayment({.Currency = Currencies::Energy,
                                    .FreeAmount = cost,
                                    .Reason = CurrencySink::InfiniteEnergy,
                                    .Item = producer,
                                    .Context = context});
        return;
    }
    // Execute has compared the balance with this same DefaultActivationCost before touching the
    // board, so a tap is no longer refused at this point.
    wallet.TryToUseEnergy(cost, CurrencySink::ActivateSpawner, producer, context);
    wallet.SetNextPossibleEnergyRefillTimeIfNeeded(player.CurrentTime() + globals.EnergyUnitRestoreDuration,
                                                   /*force=*/false);
}

/// Null unless the item is a chest.
Ptr<const ChestState> ChestStateOf(Ptr<const MergeItem> item) {
    // The null test must come first and IsChest before GetChestState. An empty cell and an item
    // that is no chest both give null, so callers need a single test for the two.
    return item && item->Chest().IsChest() ? item->Chest().GetChestState() : nullptr;
}

} // namespace

VantActionResult TryMergeBoardProcessActivationForCoordinate::Execute(PlayerModel& player, bool commit) const {
    // Infinite energy lets the tap through whatever the wallet holds. With a cost of 1 and no
    // energy left, a player with the booster passes and one without it gets NotEnoughCurrency,
    // even if the board id is wrong too.
    const bool hasEnergy = PlayerExtensions::HasInfiniteEnergy(player) ||
                           player.Wallet->HasEnoughEnergy(player.Config().SharedGlobals->DefaultActivationCost);
    if (!hasEnergy) return ActionResult::NotEnoughCurrency;

    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return ActionResult::InvalidMergeBoardId;

    const Coordinate cell{X, Y};
    const VantActionResult found =
        CheckItemAt(*board, cell, [](const MergeItem& item) { return item.Activation().SupportsActivation(); });
    // One return serves two cases: a failed check hands back its own error, and a dry run on a
    // good cell hands back the success found.
    if (!found.IsSuccess() || !commit) return found;

    // The tap may use the producer up.
    const ItemType producer = board->GetItemAtPosition(cell)->ItemType();
    GenerationContext context(player);
    const MergeBoardActs acts = board->ProcessActivationForCoordinate(cell, player.CurrentTime(), context);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, *board, *player.ProgressState);
    // A producer that gives nothing costs nothing. The action still succeeds, and the empty list
    // is how the caller can tell.
    if (!acts.empty()) ChargeForTap(player, MergeBoardId, producer);

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

VantActionResult TryMergeBoardProcessChestClickForCoordinate::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                        bool commit) const {
    if (!commit) return ActionResult::Success;

    const Coordinate cell{X, Y};
    const VantActionResult found =
        CheckItemAt(board, cell, [](const MergeItem& item) { return item.Chest().IsChest(); });
    // This check runs on commit only, so a successful dry run does not promise that the cell holds
    // a chest.
    if (!found.IsSuccess()) return found;

    GenerationContext context(player);
    const MergeBoardActs acts = board.ProcessChestClickForCoordinate(cell, player.CurrentTime(), context);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, board, *player.ProgressState);

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

VantActionResult TryToStartChestOpen::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    // The bounds test has to precede the indexing of the board below.
    if (!board.IsValidCoordinate(ChestPosition)) return ActionResult::InvalidCoordinate;

    const Shared<MergeItem> chest = board[ChestPosition];
    const Ptr<const ChestState> state = ChestStateOf(chest);
    // A cell without a chest gets the same answer as a chest already counting down. Starting twice
    // is refused, so a second tap cannot set a new start time.
    if (!state || state->HasOpeningStarted()) return ActionResult::WouldNotBeValidChestOpen;

    if (commit) chest->Chest().StartChestOpen(player.CurrentTime());
    return ActionResult::Success;
}

VantActionResult TryToFastOpenChest::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    if (!board.IsValidCoordinate(ChestPosition)) return ActionResult::InvalidCoordinate;

    const Shared<MergeItem> chest = board[ChestPosition];
    const Ptr<const ChestState> state = ChestStateOf(chest);
    // Just the force-completed state is refused here; a chest whose countdown has not started
    // passes this test.
    if (!state || state->IsForceCompleted()) return ActionResult::WouldNotBeValidChestFastOpen;

    const Payment payment =
        MasterFunctions::TryToFastOpenChest(*player.Wallet, *chest, player.CurrentTime(), MergeBoardId);
    // A negative amount is reported to analytics, yet the action goes on: the result is delivered
    // like any other, and Success is returned.
    if (payment.Result == CurrencyUsageResult::CannotUseNegativeAmount) {
        player.SendAnalyticsEvent(AnalyticsEventNegativeCurrency(player));
    }

    ReturnList.Deliver(payment.Result);
    return ActionResult::Success;
}

VantActionResult ProcessBubbleClick::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    const VantActionResult found =
        CheckItemAt(board, ClickPosition, [](const MergeItem& item) { return item.Bubble().IsInsideBubble(); });
    if (!found.IsSuccess()) return found;

    // This handle is kept through the click, since the item's type is read again for analytics
    // after the board has changed.
    const Shared<MergeItem> item = board[ClickPosition];
    const Payment payment = MasterFunctions::PayForItem(*player.Wallet, item->Bubble().GetBubbleOpenCost(),
                                                        CurrencySink::BubblePurchase, MergeBoardId, item->ItemType());
    // Every unpaid outcome, whatever its cause, becomes NotEnoughCurrency, and leaving here means
    // the bubble stays as it was.
    if (!payment.IsPaid()) return ActionResult::NotEnoughCurrency;

    const MergeBoardActs acts = board.ProcessBubbleClickForCoordinate(ClickPosition, player.CurrentTime());
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, board, *player.ProgressState);
    // Popping a bubble is a single act, so this reports the purchase once.
    for ([[maybe_unused]] const MergeBoardAct& act : acts) {
        player.SendAnalyticsEvent(
            AnalyticsEventBubblePurchased(player, item->ItemType(), static_cast<int32_t>(payment.Amount)));
    }

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

VantActionResult ProcessUnlockItem::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    const VantActionResult found = CheckItemAt(board, ClickPosition, std::mem_fn(&MergeItem::IsItemLocked));
    if (!found.IsSuccess()) return found;

    const Shared<MergeItem> item = board[ClickPosition];
    // The price is the item's own unlock value. As with the bubble, payment comes before the board
    // call, so a player who cannot pay keeps the item locked.
    const Payment payment = MasterFunctions::PayForItem(*player.Wallet, item->GetUnlockValue(), CurrencySink::CleanDust,
                                                        MergeBoardId, item->ItemType());
    if (!payment.IsPaid()) return ActionResult::NotEnoughCurrency;

    const MergeBoardActs acts = board.ProcessUnlockItemForCoordinate(ClickPosition, player.CurrentTime());
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, board, *player.ProgressState);

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

} // namespace GameLogic
