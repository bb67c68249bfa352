// Playing a board event: its tasks and levels, what the views have shown of it, and its extension and end.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/events/event_ids.h"

namespace GameLogic {

struct BoardEventInfo;

/// Only ever sets flags. `NoteReviewState` is part of the protocol, but the event has no flag for it.
struct BoardEventPhaseNoted final : PlayerAction {
    bool NotePreviewState = false;
    bool NoteActiveState = false;
    bool NoteReviewState = false;
    Ptr<const BoardEventInfo> EventInfo;

    BoardEventPhaseNoted() = default;
    explicit BoardEventPhaseNoted(const BoardEventInfo& eventInfo) : EventInfo(&eventInfo) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(BoardEventPhaseNoted);

/// Reports the first task as unlocked, whatever `IsSeen` is.
struct SetGameEventSeenState final : PlayerAction {
    GameLogic::EventId EventId;
    bool IsSeen = false;

    SetGameEventSeenState() = default;
    explicit SetGameEventSeenState(GameLogic::EventId eventId) : EventId(eventId), IsSeen(true) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SetGameEventSeenState);

/// Also takes every level that the points reach.
struct UpdateBoardEventLastSeenState final : PlayerAction {
    GameLogic::EventId EventId;

    UpdateBoardEventLastSeenState() = default;
    explicit UpdateBoardEventLastSeenState(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(UpdateBoardEventLastSeenState);

/// Takes an available task's items from all of the player's boards, the garage first.
struct TryCompleteCurrentEventTask final : PlayerAction {
    /// The order in which items are handed in.
    static bool WithMoreDecayTimeFirst(const MergeItem& a, const MergeItem& b);

    GameLogic::EventId EventId;
    GameLogic::EventTaskId EventTaskId;

    TryCompleteCurrentEventTask() = default;
    TryCompleteCurrentEventTask(GameLogic::EventId eventId, GameLogic::EventTaskId eventTaskId)
        : EventId(eventId), EventTaskId(eventTaskId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryCompleteCurrentEventTask);

struct TryClaimBoardEventLevelReward final : PlayerAction {
    GameLogic::EventId EventId;
    bool AutoClaim = true;

    TryClaimBoardEventLevelReward() = default;
    explicit TryClaimBoardEventLevelReward(GameLogic::EventId eventId, bool autoClaim = true)
        : EventId(eventId), AutoClaim(autoClaim) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryClaimBoardEventLevelReward);

/// Pays the rewards that waited for the end of the event.
struct ResolveBoardEvent final : PlayerAction {
    Ptr<const BoardEventInfo> EventInfo;

    ResolveBoardEvent() = default;
    explicit ResolveBoardEvent(const BoardEventInfo& eventInfo) : EventInfo(&eventInfo) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ResolveBoardEvent);

struct SkipBoardEventExtension final : PlayerAction {
    Ptr<const BoardEventInfo> EventInfo;

    SkipBoardEventExtension() = default;
    explicit SkipBoardEventExtension(const BoardEventInfo& eventInfo) : EventInfo(&eventInfo) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SkipBoardEventExtension);

/// Makes the extension the pending content of its store product.
struct PlayerPreparePurchaseGameEventExtension final : PlayerAction {
    Ptr<const BoardEventInfo> EventInfo;

    PlayerPreparePurchaseGameEventExtension() = default;
    explicit PlayerPreparePurchaseGameEventExtension(const BoardEventInfo& eventInfo) : EventInfo(&eventInfo) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(PlayerPreparePurchaseGameEventExtension);

} // namespace GameLogic
