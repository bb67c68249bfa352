/*
 * Carries out a drop that the view has already chosen: a move, swap, merge, sink or consume-in.
 * Each ExecuteOn asks ResolveDrop again whether its kind is allowed on the two cells, then lets
 * the board do the work and delivers what the board returns. Merge and sink also mark discoveries
 * from the acts, and merge updates the player's statistics. The rules are read from the board as
 * it stands, so the check has to come before the Process call that changes it.
 */
#include "logic/actions/board/drag_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/discovery_operations.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/drop_resolution.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

namespace {

/// What the rules allow the dragged item to do on the cell that it was dropped on, whatever a player's drop would
/// have chosen there. An action has no near cell: the view has already picked the cell.
DropOptions PointedOptions(const MergeBoard& board, Coordinate from, Coordinate to, IConsumptionContext& context) {
    return ResolveDrop(board, from, to, Coordinate::Invalid, context).Pointed;
}

// Builds a consumption context for the check alone and drops it afterwards. Consume-in calls
// PointedOptions directly instead, because it needs its context again for the act itself.
bool Allows(MergeBoard& board, PlayerModel& player, Coordinate from, Coordinate to, MergeResult kind) {
    ConsumptionContext context(board, player);
    return PointedOptions(board, from, to, context).Allows(kind);
}

} // namespace

// The drag tables list the board and the two cells, but not ReturnList: it serves the caller that
// created the action and is no part of the action's data.
VANT_CLASS(TryMergeBoardMove, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::MergeBoardMove),
    Member(1, MergeBoardId),
    Member(2, FromPosition),
    Member(3, ToPosition));

VANT_CLASS(TryMergeBoardSwap, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::MergeBoardSwap),
    Member(1, MergeBoardId),
    Member(2, FromPosition),
    Member(3, ToPosition));

VANT_CLASS(TryMergeBoardMerge, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MergeBoardMerge),
    Member(1, MergeBoardId),
    Member(2, FromPosition),
    Member(3, ToPosition));

VANT_CLASS(TryMergeBoardSink, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::MergeBoardSink),
    Member(1, MergeBoardId),
    Member(2, FromPosition),
    Member(3, ToPosition));

VANT_CLASS(TryMergeBoardConsumeIn, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::MergeBoardConsumeIn),
    Member(1, MergeBoardId),
    Member(2, FromPosition),
    Member(3, ToPosition));

VantActionResult TryMergeBoardMove::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    // Comes after the commit test, so a dry run answers Success even for a drop that the commit
    // then refuses with this code.
    if (!Allows(board, player, FromPosition, ToPosition, MergeResult::Move)) return ActionResult::WouldNotBeValidMove;

    // The board reports the resting cell, so a caller should use the delivered value and not
    // assume ToPosition.
    ReturnList.Deliver(board.ProcessMove(FromPosition, ToPosition, player.CurrentTime()));
    return ActionResult::Success;
}

VantActionResult TryMergeBoardSwap::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    if (!Allows(board, player, FromPosition, ToPosition, MergeResult::Swap)) return ActionResult::WouldNotBeValidSwap;

    // ToPosition is where the dragged item goes; the delivered cell belongs to the item that was
    // there before.
    ReturnList.Deliver(board.ProcessSwap(FromPosition, ToPosition, player.CurrentTime()));
    return ActionResult::Success;
}

// Gathers what the board needs to know about the player, merges, then brings discoveries,
// analytics and the merge count up to date before the acts are delivered.
VantActionResult TryMergeBoardMerge::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    if (!Allows(board, player, FromPosition, ToPosition, MergeResult::MergeHappens)) {
        return ActionResult::WouldNotBeValidMerge;
    }

    const VantTime now = player.CurrentTime();
    ProgressState& progress = *player.ProgressState;
    // Looks at the live progress. Discoveries from this merge are marked only after ProcessMerge
    // returns, so a type made here for the first time still counts as undiscovered while the board
    // asks.
    const auto isDiscovered = [&](ItemType type) { return progress.HasItemBeenDiscovered(type); };
    const bool bubblesCanAppear = ProgressState::GetBubblesCanAppear(player);
    // Read before AddToMergeCount below, so this merge is not yet in the count.
    const int32_t bubbleChance = player.Statistics->GetBubbleSpawnChance(now);
    GenerationContext context(player);

    const MergeBoardActs acts =
        board.ProcessMerge(FromPosition, ToPosition, now, isDiscovered, bubblesCanAppear, bubbleChance, context);
    // Needs the acts and the board as the merge left it, so it cannot move above ProcessMerge.
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, board, progress);

    // Read after the merge, when the cell holds the result and no longer the item that was dropped
    // on. If the cell is empty, the event is skipped, but the merge is still counted.
    const Shared<MergeItem> product = board[ToPosition];
    if (product && product->ShouldLogMergeAnalytics()) {
        player.SendAnalyticsEvent(AnalyticsEventItemMerge(player, product->ItemType()));
    }
    player.Statistics->AddToMergeCount(board.GetBoardIdentifier());

    // Delivered last, so that a caller reacting to the acts finds discoveries and statistics
    // already updated.
    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

VantActionResult TryMergeBoardSink::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    // Checked before the commit test, unlike a move, swap or merge: a dry run already tells
    // whether the sink would take the item.
    if (!Allows(board, player, FromPosition, ToPosition, MergeResult::SinkEats))
        return ActionResult::WouldNotBeValidSinkIn;
    if (!commit) return ActionResult::Success;

    GenerationContext context(player);
    const MergeBoardActs acts = board.ProcessSinkIn(FromPosition, ToPosition, player.CurrentTime(), context);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, board, *player.ProgressState);

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

VantActionResult TryMergeBoardConsumeIn::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    // One context serves both the check and ProcessConsumeIn, so the act runs on the same context
    // that allowed it.
    ConsumptionContext context(board, player);
    if (!PointedOptions(board, FromPosition, ToPosition, context).Allows(MergeResult::Consumed)) {
        return ActionResult::WouldNotBeValidConsumeIn;
    }
    if (!commit) return ActionResult::Success;

    // Either item may leave the board.
    const Shared<MergeItem> tool = board[FromPosition];
    // Both Shared handles keep the items alive past ProcessConsumeIn, since the analytics below
    // still read their types.
    const Shared<MergeItem> target = board[ToPosition];
    const MergeBoardActs acts = board.ProcessConsumeIn(FromPosition, ToPosition, player.CurrentTime(), context);

    // Only tools carrying one of the configured tags are reported. With an empty list no tag can
    // match, and no event is sent.
    if (tool->Definition().HasAnyTag(player.Config().SharedGlobals->ItemTagsRequiringBoosterAnalytics.OrEmpty())) {
        player.SendAnalyticsEvent(
            AnalyticEventBoosterUsed(player, tool->ItemType(), board.GetBoardIdentifier(), target->ItemType()));
    }

    ReturnList.Deliver(acts);
    return ActionResult::Success;
}

} // namespace GameLogic
