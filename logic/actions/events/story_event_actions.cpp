/*
 * Takes a story event through its life: a board is started, put into collection, and ended with
 * its rewards paid. ProgressState holds the current board's id, which links the steps: starting
 * needs it to be empty, and the other actions need it set. Ending also needs the status that
 * allows rewards to be collected. Config for the board is checked before commit, and each step
 * reports its change of state.
 */
#include "logic/actions/events/story_event_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/story_event/event_progress_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/shop_catalog.h"
#include "logic/shop/store_status.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

void ReportState(const PlayerModel& player, EventStateChangeType state, MergeBoardId boardId,
                 bool byCustomerSupport = false) {
    player.SendAnalyticsEvent(AnalyticsEventEventStateChanged(player, state, boardId, byCustomerSupport));
}

// Erases the tracked purchases of the items in this board's shop category, so that what was bought
// in an earlier run of the same board does not count in the new one.
void ForgetShopPurchases(PlayerModel& player, MergeBoardId boardId) {
    const std::string category = GameLogicExtensions::LegacyEventShopPlacement(boardId);
    for (const ShopItemInfo* item : ShopExtensions::ShopStoryEvent(player.Config(), player, category)) {
        player.StoreStatus->TrackedItemErasePurchases(item->ConfigKey);
    }
}

std::vector<ItemType> VisibleItemTypes(const MergeBoard& board) {
    // The null test has to come first, since an entry without an item would otherwise be
    // dereferenced.
    return MergeBoardFinder::GetItemTypes(board.GetBoardItems(),
                                          [](Ptr<const MergeItem> item) { return item && item->IsItemVisible(); });
}

// Shared by the player's own action and the server's. They differ only in `byCustomerSupport`,
// which changes the report and nothing else.
VantActionResult StartCollection(PlayerModel& player, bool commit, bool byCustomerSupport) {
    const MergeBoardId boardId = player.ProgressState->GetCurrentStoryEventBoardId();
    if (!boardId) return ActionResult::EventNotGoing;
    if (!player.Config().TimedMergeBoards.ContainsKey(boardId)) return ActionResult::EventDefinitionMissing;
    if (!commit) return ActionResult::Success;

    // Reads like a question but is called as a command, on commit only. EndCurrentEventBoard later
    // insists on the status CollectReward.
    player.ProgressState->ShouldCollectEventBoardReward();
    ReportState(player, EventStateChangeType::EventEnded, boardId, byCustomerSupport);
    return ActionResult::Success;
}

} // namespace

VANT_CLASS(StartNewEventBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::StartNewEventBoard),
    Member(1, MergeBoardId));

VantActionResult StartNewEventBoard::Execute(PlayerModel& player, bool commit) const {
    ProgressState& progress = *player.ProgressState;
    // One story event at a time: while a board is current, even the same board cannot be started
    // again.
    if (progress.GetCurrentStoryEventBoardId()) return ActionResult::EventAlreadyOnGoing;
    const TimedMergeBoard* timedBoard = player.Config().TimedMergeBoards.TryGetValue(MergeBoardId);
    if (!timedBoard) return ActionResult::EventDefinitionMissing;
    const auto levels = EventProgressDefinitions::TryGet(MergeBoardId);
    if (!levels) return ActionResult::EventProgressDefinitionMissing;
    if (!commit) return ActionResult::Success;

    // The end is fixed at the start: a board with a duration of 48 hours started at noon ends at
    // noon two days later.
    progress.StartNewEventBoard(MergeBoardId, player.CurrentTime() + timedBoard->Duration);
    // Clears the progress kept under this board's id, so points from an earlier run do not count
    // towards the new levels.
    progress.ResetEventProgress(MergeBoardId);
    ForgetShopPurchases(player, MergeBoardId);

    GenerationContext generation(player);
    player.EventMergeBoard = timedBoard->GenerateBoard(generation, player.Config(), player.CurrentTime());
    progress.EventBoardIsGenerated();
    // Items hidden on the new board are left out and are not marked as discovered here. The next
    // line adds the first level's rewards, which need not lie on the board.
    progress.SetItemDiscovered(VisibleItemTypes(*player.EventMergeBoard));
    progress.SetItemDiscovered(levels->GetRewardItemTypesForFirstLevel());
    // The wallet is cleared by board id, so currency left from an earlier run of this board is not
    // carried into the new one.
    player.Wallet->ClearWallet(MergeBoardId);
    ReportState(player, EventStateChangeType::JoinedEvent, MergeBoardId);
    return ActionResult::Success;
}

VANT_CLASS(SetCurrentEventBoardToCollection, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::SetCurrentEventBoardToCollection));

VantActionResult SetCurrentEventBoardToCollection::Execute(PlayerModel& player, bool commit) const {
    return StartCollection(player, commit, /*byCustomerSupport=*/false);
}

VANT_CLASS(ForceEndPlayerStoryEventAction, "GameLogic.Player.Actions.Server",
    Base(PlayerUnsynchronizedServerAction), TypeCode(QuilloryActionCodes::Server::ForceEndPlayerStoryEventAction));

// Takes the same path and the same checks as the player's action, so it also answers EventNotGoing
// when no board is current.
VantActionResult ForceEndPlayerStoryEventAction::Execute(PlayerModel& player, bool commit) const {
    return StartCollection(player, commit, /*byCustomerSupport=*/true);
}

VANT_CLASS(EndCurrentEventBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::EndCurrentEventBoard));

VantActionResult EndCurrentEventBoard::Execute(PlayerModel& player, bool commit) const {
    ProgressState& progress = *player.ProgressState;
    const MergeBoardId boardId = progress.GetCurrentStoryEventBoardId();
    if (!boardId) return ActionResult::EventNotGoing;
    // Rewards can be collected only after SetCurrentEventBoardToCollection or the server's action
    // has run; a board still being played is refused.
    if (progress.GetCurrentEventBoardStatus() != CalendarBoardEventStatus::CollectReward)
        return ActionResult::EventNotInCollectionMode;
    if (!player.Config().TimedMergeBoards.ContainsKey(boardId)) return ActionResult::EventDefinitionMissing;
    const auto levels = EventProgressDefinitions::TryGet(boardId);
    if (!levels) return ActionResult::EventProgressDefinitionMissing;
    if (!commit) return ActionResult::Success;

    // Points and board id are both read before EndCurrentEventBoard, because the rewards and
    // reports below still need them once the board is no longer current.
    const int32_t points = progress.GetEventProgress(boardId);
    progress.EndCurrentEventBoard();
    // The level that the points give is still being worked on, so rewards stop one below it: at
    // level 4, those up to level 3 are paid.
    for (const auto& [item, count] : levels->GetRewardsUpToLevel(levels->GetEventProgress(points).Level - 1)) {
        // The pocket takes one item per call, so a count of 3 makes three calls and a count of 0
        // none. The items go to the garage's pocket because the event's board has ended.
        for (int32_t i = 0; i < count; ++i) player.Wallet->AddItemToPocket(item, MergeBoardId::Garage);
    }
    ReportState(player, EventStateChangeType::EventRewardCollectionEnded, boardId);
    // The analytics have always received the points as the level.
    player.SendAnalyticsEvent(AnalyticsEventEventRewardsCollected(player, boardId, points));
    return ActionResult::Success;
}

} // namespace GameLogic
