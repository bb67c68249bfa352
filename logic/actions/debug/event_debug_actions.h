// The developers' ways to start, advance and end board events, shop events and the story event.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/events/event_ids.h"

namespace GameLogic {

/// Starts the event whatever its schedule and conditions. Refuses exactly when it could start by itself.
struct StartBoardEvent final : PlayerAction {
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct. The constructor's parameter needs the same spelling.
    GameLogic::EventId EventId;

    // Has to be asked for, since declaring the constructor below suppresses the implicit one.
    StartBoardEvent() = default;
    explicit StartBoardEvent(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
// Goes with the VANT_CLASS of the same name in the .cpp, which lists the members by number. A new
// field needs an entry there as well.
VANT_DECLARE(StartBoardEvent);

// Ends the event and tries to finalize it in one step. The id has to be in the config; whether the
// event is running is not checked.
struct EndBoardEvent final : PlayerAction {
    GameLogic::EventId EventId;

    EndBoardEvent() = default;
    explicit EndBoardEvent(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(EndBoardEvent);

/// Only sets the points; the levels are claimed as usual.
struct DebugReachTargetBoardEventLevel final : PlayerAction {
    GameLogic::EventId EventId;
    // A level, not a number of points. The event's own level table turns it into the points to
    // set, and the action is refused if the event already has more than that.
    int32_t TargetLevel = 0;

    DebugReachTargetBoardEventLevel() = default;
    DebugReachTargetBoardEventLevel(GameLogic::EventId eventId, int32_t targetLevel)
        : EventId(eventId), TargetLevel(targetLevel) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DebugReachTargetBoardEventLevel);

/// Takes no items.
struct DebugCompleteCurrentEventTask final : PlayerAction {
    GameLogic::EventId EventId;
    // Has to be a task that the event's info defines; another id gives EventTaskIdNotFound.
    EventTaskId TaskId;

    DebugCompleteCurrentEventTask() = default;
    DebugCompleteCurrentEventTask(GameLogic::EventId eventId, EventTaskId taskId) : EventId(eventId), TaskId(taskId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DebugCompleteCurrentEventTask);

/// In every active board event. The tasks that this unlocks stay open.
struct TryCompleteCurrentAvailableGameEventTasks final : PlayerAction {
    // Has no fields, because the events and tasks are read from the player when it runs. It
    // succeeds also when no event is active.
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryCompleteCurrentAvailableGameEventTasks);

// The shop counterpart of StartBoardEvent, under the same conditions because both run through one
// helper.
struct StartShopEvent final : PlayerAction {
    GameLogic::EventId EventId;

    StartShopEvent() = default;
    explicit StartShopEvent(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(StartShopEvent);

// The shop counterpart of EndBoardEvent: it ends the activation first and then tries to finalize
// it.
struct EndShopEvent final : PlayerAction {
    GameLogic::EventId EventId;

    EndShopEvent() = default;
    explicit EndShopEvent(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(EndShopEvent);

// Sets a shop event's points to what the target level needs. The player must already have a state
// for the event.
struct DebugReachTargetShopEventLevel final : PlayerAction {
    GameLogic::EventId EventId;
    int32_t TargetLevel = 0;

    DebugReachTargetShopEventLevel() = default;
    DebugReachTargetShopEventLevel(GameLogic::EventId eventId, int32_t targetLevel)
        : EventId(eventId), TargetLevel(targetLevel) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DebugReachTargetShopEventLevel);

/// Takes no payment.
struct DebugPlayerPurchaseEventShopOffer final : PlayerAction {
    GameLogic::EventId EventId;
    // An offer of the event named by EventId: it is looked up in that event's info, so the two ids
    // have to belong together.
    GameLogic::EventOfferId EventOfferId;

    DebugPlayerPurchaseEventShopOffer() = default;
    DebugPlayerPurchaseEventShopOffer(GameLogic::EventId eventId, GameLogic::EventOfferId eventOfferId)
        : EventId(eventId), EventOfferId(eventOfferId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DebugPlayerPurchaseEventShopOffer);

// Expires one offer of a shop event. The event must be active and must have the offer, as for the
// purchase.
struct DebugPlayerExpireShopOffer final : PlayerAction {
    GameLogic::EventId EventId;
    GameLogic::EventOfferId EventOfferId;

    DebugPlayerExpireShopOffer() = default;
    DebugPlayerExpireShopOffer(GameLogic::EventId eventId, GameLogic::EventOfferId eventOfferId)
        : EventId(eventId), EventOfferId(eventOfferId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DebugPlayerExpireShopOffer);

/// Succeeds also when there is no such event.
struct AddEventPoints final : PlayerAction {
    GameLogic::EventId EventId;
    // An amount to add to what the event has, unlike TargetLevel above, which leads to a new
    // total.
    int32_t Points = 0;

    AddEventPoints() = default;
    AddEventPoints(GameLogic::EventId eventId, int32_t points) : EventId(eventId), Points(points) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddEventPoints);

/// Of the story event.
struct ReduceEventTimeLeft final : PlayerAction {
    // Subtracted from the end time, so a positive duration brings the end nearer. If the end time
    // is Epoch, the action succeeds and changes nothing.
    VantDuration ReduceDuration;

    ReduceEventTimeLeft() = default;
    explicit ReduceEventTimeLeft(VantDuration reduceDuration) : ReduceDuration(reduceDuration) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ReduceEventTimeLeft);

/// To the story event.
struct AddCurrentEventProgress final : PlayerAction {
    // Added to the progress on the current story event board. Without such a board the action
    // fails.
    int32_t Amount = 0;

    AddCurrentEventProgress() = default;
    explicit AddCurrentEventProgress(int32_t amount) : Amount(amount) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddCurrentEventProgress);

} // namespace GameLogic
