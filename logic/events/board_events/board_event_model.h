// A player's state of a board event. It is played while active. When it runs out it is paused for as long as an
// extension can be bought, and then finalized; rewards that wait for the end are paid when the player resolves it.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/board/merge_board_id.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/shop_events/event_offer_model.h"
#include "logic/player/rewards/player_reward.h"

namespace GameLogic {

class BoardEventModel final : public ExtendableGameEventState<BoardEventInfo> {
    VANT_DECLARE_FRIEND(BoardEventModel);

public:
    using ExtendableGameEventState::ExtendableGameEventState;

    /// Null for an event without a board. It stays the same after the board has been dropped.
    MergeBoardId GetBoardIdentifier() const;
    /// False while the event's portal item is not in sight on the main board.
    bool HasItemAccessToBoard(const PlayerModel& player) const;

    /// Pays the task and opens those that it unlocks; the caller takes the items. Returns what was paid, which is
    /// nothing for a task that is not available.
    RewardList CompleteTask(EventTaskId taskId, PlayerModel& player);
    /// The available tasks whose items all lie on the player's boards.
    int32_t GetCountOfCanCompletableTasks(const PlayerModel& player) const;

    /// The number of levels in one pass of the track.
    int32_t GetLastLevel() const;
    /// Takes the next level, which must exist. Returns its rewards, whether they are paid now or at the end.
    RewardList CurrentLevelReached(PlayerModel& player);
    /// Takes every level that the points reach, and notes that the player has seen the points.
    void UpdateEventSeenState(PlayerModel& player);
    /// The rewards of the levels that are taken and not yet paid.
    RewardList GetAvailableRewards() const;
    void ClaimAvailableRewards(PlayerModel& player);

    bool GetSuggestExtension(const PlayerModel& player) const;
    /// Gives up the remaining extensions, so that the next tick finalizes the event.
    void SkipExtension();
    void CheckCanBeResolved();
    /// Pays the rewards that waited for the end, and reports the event as resolved.
    void Resolve(PlayerModel& player);

    /// Null for an event without a board, and once the activation is finalized.
    Owned<GameLogic::MergeBoard> MergeBoard;
    /// What waits to be placed on the event's board.
    std::vector<ItemType> PocketItems;
    bool IsPlayable = false;

    /// In display order. Null until the first activation.
    Nullable<std::vector<EventTaskId>> AvailableTaskIds;
    int32_t CompletedTaskCount = 0;
    /// The number of levels whose rewards are paid.
    int32_t ConsumedLevel = 0;

    bool IsEventSeen = false;
    /// The intro popup and the start popup have been shown, or do not exist.
    bool NotedPhasePreview = false;
    bool NotedPhaseActive = false;
    /// The event ran out with tasks left, so the player is offered an extension.
    bool RequestExtension = false;

    /// Only old saves have one, and they keep it.
    Owned<GameLogic::EventOfferModel> EventOfferModel;

private:
    void OnStartedActivation(IPlayerModelBase& player) override;
    void SoftFinalize(IPlayerModelBase& player) override;
    void OnExtendedActivation(IPlayerModelBase& player) override;
    void Finalize(IPlayerModelBase& player) override;

    void BuildBoard(PlayerModel& player);
    void SetPlayable(bool isPlayable);
    void ClearPortalItem(PlayerModel& player) const;

    /// Old saves hold a number under the tag of `AvailableTaskIds`.
    static Nullable<std::vector<EventTaskId>> WorkaroundVantMember15(
        const VantMemberDeserializationFailureParams& failure);
};

class PlayerBoardEventsModel final : public ExtendableEventSet<EventId, BoardEventInfo, BoardEventModel> {
public:
    /// Only kept as it was read: new entries go to the list of the shop events.
    std::vector<StaleExtensionPurchaseInfo> StaleExtensionPurchaseInfos;

private:
    Owned<BoardEventModel> CreateActivableState(const BoardEventInfo& info, IPlayerModelBase& player) const override;
};
VANT_DECLARE(PlayerBoardEventsModel);

} // namespace GameLogic
