/*
 * Carries out what a player does in a board event, as checks followed by a change. An Execute
 * finds the event's state through `player.BoardEvents`, by id or by config reference, and returns
 * an error code before anything in the player has changed. With `commit` false it stops after the
 * checks, so the same call serves as a dry run. The event model does the real work of tasks,
 * levels and resolving, while the actions guard it and pass what it returns to the analytics.
 * Buying an extension is different: it only prepares a purchase on the player.
 */
#include "logic/actions/events/board_event_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/analytics/game_event_reports.h"
#include "logic/board/item_kinds.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/purchase_contents.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Gives null both when the action carries no event reference and when the player has no state for
// that event. Callers therefore need one test and answer EventNotFound in either case.
BoardEventModel* StateOf(PlayerModel& player, Ptr<const BoardEventInfo> info) {
    return info ? player.BoardEvents->TryGetState(*info) : nullptr;
}

// Reports only and unlocks nothing. The reward list is empty because an unlocked task has paid
// nothing yet; a completion goes through the same report with the two flags the other way round.
void ReportTaskUnlocked(const PlayerModel& player, EventId eventId, EventTaskId taskId) {
    ServerSideAnalyticsExtensions::ReportBoardEventTaskChange(player, eventId, taskId, {}, /*wasUnlocked=*/true,
                                                              /*wasCompleted=*/false);
}

} // namespace

VANT_CLASS(BoardEventPhaseNoted, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::BoardEventPhaseNoted),
    Member(1, NotePreviewState),
    Member(2, NoteActiveState),
    Member(3, NoteReviewState),
    Member(4, EventInfo));

VantActionResult BoardEventPhaseNoted::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = StateOf(player, EventInfo);
    if (!event) return ActionResult::EventNotFound;
    if (!commit) return ActionResult::Success;

    // A false field leaves the event's flag alone rather than clearing it. After a preview was
    // noted, an action with only `NoteActiveState` set leaves both flags true, and sending it
    // again changes nothing.
    if (NotePreviewState) event->NotedPhasePreview = true;
    if (NoteActiveState) event->NotedPhaseActive = true;
    return ActionResult::Success;
}

VANT_CLASS(SetGameEventSeenState, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SetGameEventSeenState),
    Member(1, EventId),
    Member(2, IsSeen));

VantActionResult SetGameEventSeenState::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = player.BoardEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    if (!commit) return ActionResult::Success;

    event->IsEventSeen = IsSeen;
    // An event without an initial task reports nothing. The report does not depend on whether the
    // seen flag changed, so running the action twice reports the task twice.
    if (const auto& firstTask = event->Info()->EventInitTask) ReportTaskUnlocked(player, EventId, firstTask.Key());
    return ActionResult::Success;
}

VANT_CLASS(UpdateBoardEventLastSeenState, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::UpdateBoardEventLastSeenState),
    Member(1, EventId));

VantActionResult UpdateBoardEventLastSeenState::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = player.BoardEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    // The dry run tells only whether the player has a state for the event. Whether any level is
    // taken is decided inside this call, on commit.
    if (commit) event->UpdateEventSeenState(player);
    return ActionResult::Success;
}

// The type code's name lacks the "Try" of the struct's name, so a search for one does not find the
// other.
VANT_CLASS(TryCompleteCurrentEventTask, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::CompleteCurrentEventTask),
    Member(1, EventId),
    Member(2, EventTaskId));

// Inverse turns the comparer's order round: of two matching items with 10 and 2 minutes left, the
// one with 10 is handed in and the one with 2 stays. It is static so that its address can be
// passed as a plain function.
bool TryCompleteCurrentEventTask::WithMoreDecayTimeFirst(const MergeItem& a, const MergeItem& b) {
    return RemainingDurationComparer::Inverse(&a, &b);
}

VantActionResult TryCompleteCurrentEventTask::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = player.BoardEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    const Ptr<const EventTaskInfo> task = event->Info()->TryGetTask(EventTaskId);
    // The task must be in the event's config and also among the tasks open to this player. A
    // missing list counts as empty, so then no task is open, and both failures give the same code.
    if (!task || std::ranges::count(event->AvailableTaskIds.OrEmpty(), EventTaskId) == 0)
        return ActionResult::EventTaskIdNotFound;

    // Fetched once and used for both the check and the removal, so the items that were counted and
    // those taken come from the same boards.
    const auto boards = player.GetMergeBoards();
    const auto items = task->RequiredItems();
    if (!MasterFunctions::AllItemsCanBeFoundFromBoards(boards, items))
        return ActionResult::ItemRequirementsNotMetFromMergeBoards;
    if (!commit) return ActionResult::Success;

    // No result is read here, so the removal relies on the check above having found every required
    // item. The items are gone before the task is completed and its rewards are handed out.
    MasterFunctions::RemoveItemsFromBoards(boards, items, &WithMoreDecayTimeFirst, player.CurrentTime());
    const RewardList rewards = event->CompleteTask(EventTaskId, player);
    ServerSideAnalyticsExtensions::ReportBoardEventTaskChange(player, EventId, EventTaskId, rewards,
                                                              /*wasUnlocked=*/false, /*wasCompleted=*/true);
    // One report for each task that the config lists as unlocked by this one. A task that unlocks
    // two others thus makes three reports: one completion and two unlocks.
    for (const auto unlocked : task->UnlockTasks.OrEmpty()) ReportTaskUnlocked(player, EventId, unlocked);
    return ActionResult::Success;
}

VANT_CLASS(TryClaimBoardEventLevelReward, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ClaimBoardEventLevelReward),
    Member(1, EventId),
    Member(2, AutoClaim));

// `AutoClaim` changes nothing about the claim itself; it is only passed on to the report.
VantActionResult TryClaimBoardEventLevelReward::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = player.BoardEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    if (!event->ReachedNextLevel()) return ActionResult::EventLevelNotReached;
    if (!commit) return ActionResult::Success;

    // Copied first because the next call may move the event on. If it raises the level from 2 to
    // 3, the report still names 2, the level whose rewards were paid.
    const int32_t claimedLevel = event->Level;
    const RewardList rewards = event->CurrentLevelReached(player);
    ServerSideAnalyticsExtensions::ReportEventLevelClaim(player, EventId, rewards, claimedLevel, AutoClaim);
    return ActionResult::Success;
}

VANT_CLASS(ResolveBoardEvent, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ResolveBoardEvent),
    Member(1, EventInfo));

VantActionResult ResolveBoardEvent::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = StateOf(player, EventInfo);
    if (!event) return ActionResult::EventNotFound;
    // This flag is the action's only test of whether the event is ready; the action compares no
    // times itself.
    if (!event->CanBeResolved) return ActionResult::EventUnableToResolve;
    if (commit) event->Resolve(player);
    return ActionResult::Success;
}

VANT_CLASS(SkipBoardEventExtension, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SkipBoardEventExtension),
    Member(1, EventInfo));

VantActionResult SkipBoardEventExtension::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = StateOf(player, EventInfo);
    if (!event) return ActionResult::EventNotFound;
    // No test is made for an extension being on offer: a player with a state for the event gets
    // Success.
    if (commit) event->SkipExtension();
    return ActionResult::Success;
}

VANT_CLASS(PlayerPreparePurchaseGameEventExtension, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::PlayerPreparePurchaseGameEventExtension),
    Member(1, EventInfo));

VantActionResult PlayerPreparePurchaseGameEventExtension::Execute(PlayerModel& player, bool commit) const {
    if (!EventInfo) return ActionResult::EventCannotBeExtended;
    const EventId eventId = EventInfo->EventId;
    if (!player.BoardEvents->CanExtendLatestActivation(eventId, player)) return ActionResult::EventCannotBeExtended;

    // The state is used without a null test, so CanExtendLatestActivation has to be asked first.
    const Nullable<VantTime> end = player.BoardEvents->TryGetState(eventId)->GetActivationVisibilityEndsAtTime(player);
    // An event without an end time skips this test. With a margin of 10 minutes, 11 minutes left
    // is enough, while exactly 10 is refused. An end already past gives a negative difference and
    // is refused too.
    if (end && *end - player.CurrentTime() <= EventInfo->ExtensionPurchaseSafetyMargin) {
        return ActionResult::EventExtensionBeyondSafetyMargin;
    }

    // The product is optional in the config, and an event that has none cannot be extended. The
    // test has to come before the dereference below.
    if (!EventInfo->ExtensionInAppProduct) return ActionResult::EventCannotBeExtended;
    const InAppProductInfo& product = *EventInfo->ExtensionInAppProduct;
    // The reason comes back through `error` and goes to the log. This stands before the `commit`
    // test, so a dry run that fails here writes the warning as well.
    if (std::string error; !player.CanSetPendingDynamicInAppPurchase(product, &error)) {
        player.Log.Warning("{Action}: {Error}", TypeName(), error);
        return VantActionResult::CannotSetPendingDynamicPurchase;
    }
    if (!commit) return ActionResult::Success;

    // Nothing is extended yet. The content holds the event's id, so that the purchase, once it
    // goes through, can be tied to this event.
    player.SetPendingDynamicInAppPurchase(product, MakeShared<GameEventExtensionDynamicPurchaseContent>(eventId),
                                          eventId.Value(), nullptr);
    return ActionResult::Success;
}

} // namespace GameLogic
