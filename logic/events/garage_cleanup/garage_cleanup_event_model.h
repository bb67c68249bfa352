// A player's state of a garage clean-up. Each level is started, lends its spawner item once, is filled slot by slot,
// and can then be left for the next one. No spawner item outlives its level.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/garage_cleanup/garage_cleanup_board_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "sdk/features/activables/activable_set.h"

namespace GameLogic {

class GarageCleanupEventModel final : public TypedActivableState<GarageCleanupEventId, GarageCleanupEventInfo> {
public:
    using TypedActivableState::TypedActivableState;

    /// Never null in a state that a set hands out.
    Ptr<const GarageCleanupEventInfo> Info() const { return ActivableInfo; }

    void StartLevel() { LevelStarted = true; }
    void ClaimSpawnerItem(PlayerModel& player);
    void ClearSpawnerItems(PlayerModel& player) const;
    /// Fills an open slot, pays the patterns that this completes and then the slot, completes the level if the board is
    /// full, and tells the client listener. The caller takes the item.
    void FillSlot(PlayerModel& player, int32_t row, int32_t column);
    void LevelCompleted(PlayerModel& player);
    void SetNextLevel(PlayerModel& player) { OpenLevel(player, Level + 1); }
    void ResetLevel(PlayerModel& player) { OpenLevel(player, 0); }

    bool IsFilled() const { return BoardModel && BoardModel->IsFilled(); }
    float GetEventProgress() const { return BoardModel ? BoardModel->GetProgress() : 0; }
    /// What a slot of the current board asks for.
    ItemType GetRequiredItem(const PlayerModel& player, int32_t row, int32_t column) const;
    /// What the open slots ask for, row by row, leaving out rows that the config lacks.
    std::vector<ItemType> ItemsOfOpenSlots(const PlayerModel& player) const;
    const GarageCleanupPatternSetInfo& GetPatternSet() const;

    /// Both look at the started levels of all the player's active clean-ups; the first stops at the first slot whose
    /// item is on a board.
    static bool CanFillAnySlot(const PlayerModel& player);
    static int32_t CountFillableSlots(const PlayerModel& player);

    /// A level beyond the config's list takes its last entry. Null when the list is empty.
    Nullable<ItemType> GetSpawnerItemForLevel(int32_t level) const;
    Ptr<const GarageCleanupRewardInfo> GetSlotFillRewardForLevel(int32_t level) const;
    Ptr<const GarageCleanupRewardInfo> GetSlotFillReward() const { return GetSlotFillRewardForLevel(Level); }
    /// More than anyone has when the config names no price.
    int32_t GetNextBoardGemCost() const;

    /// The highest tier that has patterns.
    static const std::vector<GarageCleanupPatternInfo>& GetHighlightedPatterns(const GarageCleanupPatternSetInfo& set);
    /// The last pattern of the fourth tier; null when that tier is empty.
    static Ptr<const GarageCleanupPatternInfo> GetHighlightedPattern(const GarageCleanupPatternSetInfo& set);

    /// The index of the current board.
    int32_t Level = 0;
    /// Null until the first activation.
    Nullable<GarageCleanupEventBoardModel> BoardModel;
    /// Slots can be filled without it, but the spawner item cannot be claimed.
    bool LevelStarted = false;
    /// Also set when the board is full.
    bool SpawnerItemClaimed = false;

private:
    void OnStartedActivation(IPlayerModelBase& player) override;
    void Finalize(IPlayerModelBase& player) override;

    void OpenLevel(PlayerModel& player, int32_t level);
    void AddSpawnerItemToPocket(PlayerModel& player) const;
    /// Pays each of the patterns that is filled and not yet claimed, and appends it to `claimed`.
    void TryClaimPatterns(const std::vector<GarageCleanupPatternInfo>& patterns, PlayerModel& player,
                          std::vector<GarageCleanupPatternInfo>& claimed);
    /// `reward` may be null.
    void Pay(Ptr<const GarageCleanupRewardInfo> reward, PlayerModel& player, GarageCleanupPatternId patternId) const;
    const GarageCleanupBoardInfo& CurrentBoard() const { return Info()->Boards->at(Level); }
};
VANT_DECLARE(GarageCleanupEventModel);

class PlayerGarageCleanupEventsModel final
    : public VantActivableSet<GarageCleanupEventId, GarageCleanupEventInfo, GarageCleanupEventModel> {
public:
    static bool IsFeatureUnlocked(const PlayerModel& player);

    /// Finalizes and starts events by their schedules. While the feature is locked it only ends the active ones.
    void OnGameTick(PlayerModel& player);

private:
    Owned<GarageCleanupEventModel> CreateActivableState(const GarageCleanupEventInfo& info,
                                                        IPlayerModelBase& player) const override;
    void EndActiveEvents(PlayerModel& player);
};
VANT_DECLARE(PlayerGarageCleanupEventsModel);

} // namespace GameLogic
