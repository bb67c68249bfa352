/*
 * Checks and applies development-only changes to a player's board events, shop events and story
 * event. The config tells what an event is, through TryGetValue or ContainsKey, and the player's
 * event sets hold its state, through TryGetState, so an id can be known to the first and have
 * nothing in the second. Starting, ending and raising points work alike for board and shop events
 * and go through three shared helpers, while the story event is reached through ProgressState.
 * Execute changes the player only when commit is true; otherwise it returns a result and alters
 * nothing.
 */
#include "logic/actions/debug/event_debug_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Takes the set through its interface, so that board and shop events can share this. A null info
// means that the config has no event with the id. Both checks come before commit is looked at, so
// a call without commit already gives the refusal that the committing call would give on the same
// state.
VantActionResult ForceStart(IVantActivableSet& events, const IVantActivableInfo* info, PlayerModel& player,
                            bool commit) {
    if (!info) return ActionResult::EventNotFound;
    if (events.CanStartActivation(*info, player)) return ActionResult::EventCannotBeStarted;
    if (commit) events.ForceStartActivation(*info, player);
    return ActionResult::Success;
}

// Does not ask whether the event is running: once the config knows the id, the result is Success,
// with or without commit.
VantActionResult ForceEnd(IVantActivableSet& events, const IVantActivableInfo* info, PlayerModel& player, bool commit) {
    if (!info) return ActionResult::EventNotFound;
    if (!commit) return ActionResult::Success;

    // The order matters: finalizing is attempted on an activation that has already been ended.
    // What TryFinalize achieves does not show in the result.
    events.ForceEndActivation(*info, player);
    events.TryFinalize(*info, player);
    return ActionResult::Success;
}

// A template because it needs the concrete model: Info()->Levels for the points table and a Points
// field that it can write. The event is the player's own state and not a config entry, so null
// means that the player has no state for that id, even if the config knows the event.
template <class TEvent>
VantActionResult RaisePoints(TEvent* event, int32_t targetLevel, bool commit) {
    if (!event) return ActionResult::EventNotFound;
    const int32_t points = event->Info()->Levels->GetPointsAtLevel(targetLevel);
    // Points may rise or stay, but not fall. If the target level stands at 500 points, an event
    // with 200 goes to 500, one with 500 succeeds unchanged, and one with 620 is refused.
    if (points < event->Points) return ActionResult::EventAttemptRollbackPoints;
    if (commit) event->Points = points;
    return ActionResult::Success;
}

} // namespace

VANT_CLASS(StartBoardEvent, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::StartBoardEvent),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId));

// TryGetValue gives null for an id that the config lacks, and ForceStart turns that into
// EventNotFound.
VantActionResult StartBoardEvent::Execute(PlayerModel& player, bool commit) const {
    return ForceStart(*player.BoardEvents, player.Config().BoardEvents.TryGetValue(EventId), player, commit);
}

VANT_CLASS(EndBoardEvent, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::EndBoardEvent),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId));

// Looks the event up in the config, as the start does, so the player's own state is not consulted
// before ForceEnd calls the set.
VantActionResult EndBoardEvent::Execute(PlayerModel& player, bool commit) const {
    return ForceEnd(*player.BoardEvents, player.Config().BoardEvents.TryGetValue(EventId), player, commit);
}

VANT_CLASS(DebugReachTargetBoardEventLevel, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DebugReachTargetBoardEventLevel),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, TargetLevel));

// Goes by the player's state, unlike start and end, which go by the config. An event without state
// therefore gives EventNotFound.
VantActionResult DebugReachTargetBoardEventLevel::Execute(PlayerModel& player, bool commit) const {
    return RaisePoints(player.BoardEvents->TryGetState(EventId), TargetLevel, commit);
}

VANT_CLASS(DebugCompleteCurrentEventTask, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DebugCompleteCurrentEventTask),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, TaskId));

// Two lookups with a result code each: first the player's state for the event, then the task in
// that event's info. The second one asks whether the event defines the task, not whether the task
// is in AvailableTaskIds.
VantActionResult DebugCompleteCurrentEventTask::Execute(PlayerModel& player, bool commit) const {
    BoardEventModel* event = player.BoardEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    if (!event->Info()->TryGetTask(TaskId)) return ActionResult::EventTaskIdNotFound;
    if (commit) event->CompleteTask(TaskId, player);
    return ActionResult::Success;
}

VANT_CLASS(TryCompleteCurrentAvailableGameEventTasks, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::CompleteCurrentAvailableGameEventTasks),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult TryCompleteCurrentAvailableGameEventTasks::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    for (BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        // A copy, because CompleteTask can change the list of available tasks while the loop walks
        // it. With tasks 1 and 2 available, and 1 unlocking 3, the loop completes 1 and 2 and
        // ends; 3 needs another run of the action.
        const std::vector<EventTaskId> available = event->AvailableTaskIds.OrEmpty();
        for (const EventTaskId taskId : available) event->CompleteTask(taskId, player);
    }
    return ActionResult::Success;
}

VANT_CLASS(StartShopEvent, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::StartShopEvent),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId));

// The same path as StartBoardEvent, with the shop events' set and config table. Both must be of
// the same kind, since the info found in one is handed to the other.
VantActionResult StartShopEvent::Execute(PlayerModel& player, bool commit) const {
    return ForceStart(*player.ShopEvents, player.Config().ShopEvents.TryGetValue(EventId), player, commit);
}

VANT_CLASS(EndShopEvent, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::EndShopEvent),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId));

VantActionResult EndShopEvent::Execute(PlayerModel& player, bool commit) const {
    return ForceEnd(*player.ShopEvents, player.Config().ShopEvents.TryGetValue(EventId), player, commit);
}

VANT_CLASS(DebugReachTargetShopEventLevel, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DebugReachTargetShopEventLevel),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, TargetLevel));

// Shares RaisePoints with the board events, so the rule against lowering the points holds here
// too.
VantActionResult DebugReachTargetShopEventLevel::Execute(PlayerModel& player, bool commit) const {
    return RaisePoints(player.ShopEvents->TryGetState(EventId), TargetLevel, commit);
}

VANT_CLASS(DebugPlayerPurchaseEventShopOffer, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DebugPlayerPurchaseEventShopOffer),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, EventOfferId));

// Checks from the outside in, with a result code for each step: the config knows the event, the
// event is active for this player, the event has the offer.
VantActionResult DebugPlayerPurchaseEventShopOffer::Execute(PlayerModel& player, bool commit) const {
    if (!player.Config().ShopEvents.ContainsKey(EventId)) return ActionResult::EventNotFound;
    if (!player.ShopEvents->IsActive(EventId, player)) return ActionResult::EventIsNotActive;
    // TryGetState can return null, and this dereference relies on the IsActive check above it.
    // Keep that check first.
    ShopEventModel& event = *player.ShopEvents->TryGetState(EventId);
    if (!event.Info()->TryGetOffer(EventOfferId)) return ActionResult::EventOfferNotFound;

    if (commit) event.PurchaseEventShopOffer(EventOfferId, player);
    return ActionResult::Success;
}

VANT_CLASS(DebugPlayerExpireShopOffer, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DebugPlayerExpireShopOffer),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, EventOfferId));

// Passes the same three gates as the purchase, in the same order, and then expires the offer
// instead of buying it. Here too IsActive has to pass before the state is dereferenced.
VantActionResult DebugPlayerExpireShopOffer::Execute(PlayerModel& player, bool commit) const {
    if (!player.Config().ShopEvents.ContainsKey(EventId)) return ActionResult::EventOfferNotFound;
    if (!player.ShopEvents->IsActive(EventId, player)) return ActionResult::EventIsNotActive;
    ShopEventModel& event = *player.ShopEvents->TryGetState(EventId);
    if (!event.Info()->TryGetOffer(EventOfferId)) return ActionResult::EventOfferNotFound;

    if (commit) event.ExpireEventShopOffer(EventOfferId, player);
    return ActionResult::Success;
}

VANT_CLASS(AddEventPoints, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddEventPoints),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, EventId),
    Member(2, Points));

// The id is tried in both sets, and whichever has a state for it gets the points. They go through
// the model's AddPoints, whereas RaisePoints writes the field directly.
VantActionResult AddEventPoints::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    if (ShopEventModel* event = player.ShopEvents->TryGetState(EventId)) event->AddPoints(Points);
    if (BoardEventModel* event = player.BoardEvents->TryGetState(EventId)) event->AddPoints(Points);
    return ActionResult::Success;
}

VANT_CLASS(ReduceEventTimeLeft, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ReduceEventTimeLeft),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, ReduceDuration));

VantActionResult ReduceEventTimeLeft::Execute(PlayerModel& player, bool commit) const {
    const VantTime end = player.ProgressState->GetEndTimeOfCurrentEventBoard();
    // An end time of Epoch is left alone, since subtracting from it would give a moment before the
    // epoch. Otherwise the end moves by the duration: 18:00 less two hours becomes 16:00. A
    // duration longer than the time left puts the end in the past.
    if (commit && end != VantTime::Epoch) player.ProgressState->SetNewEventEndtime(end - ReduceDuration);
    return ActionResult::Success;
}

VANT_CLASS(AddCurrentEventProgress, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddCurrentEventProgress),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, Amount));

// Without a current story event board there is nothing to add to, and the action fails even
// without commit.
VantActionResult AddCurrentEventProgress::Execute(PlayerModel& player, bool commit) const {
    const MergeBoardId boardId = player.ProgressState->GetCurrentStoryEventBoardId();
    if (!boardId) return VantActionResult::UnknownError;
    if (commit) player.ProgressState->IncrementEventProgress(boardId, Amount);
    return ActionResult::Success;
}

} // namespace GameLogic
