// An event's track of points, divided into levels. "Level" always means the number of levels reached, so it is 0 at the
// start. The arithmetic takes the required points to rise strictly, and wraps at 32 bits as the server's does.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/levels/event_level_info.h"

namespace GameLogic {

VANT_STRING_ID(EventLevelSetId);

struct EventLevels final : IGameConfigData<EventLevelSetId>, IValidatable {
    /// A looping track starts over after its last level, without end.
    VANT_NESTED_ENUM(LevelProgression, Linear = 0, Looping = 1);
    /// When a level's rewards are paid.
    VANT_NESTED_ENUM(RewardingType, LevelReached = 0, EventEnded = 1);

    EventLevelSetId SetId;
    Nullable<std::vector<VantRef<EventLevelInfo>>> LevelsInfos;
    LevelProgression Progression = LevelProgression::Linear;
    /// How many levels the reward bar shows at a time.
    Nullable<int32_t> VisibleLevels;
    RewardingType Rewarding = RewardingType::LevelReached;

    EventLevels() = default;
    /// Takes resolved references, and throws unless their required points rise.
    EventLevels(std::vector<VantRef<EventLevelInfo>> levelsInfo, LevelProgression progression);

    EventLevelSetId ConfigKey() const { return SetId; }
    void Validate(const SharedGameConfig& config) const override;

    bool IsLooping() const { return Progression == LevelProgression::Looping; }
    bool PaysAtEventEnd() const { return Rewarding == RewardingType::EventEnded; }
    /// The number of levels in one pass.
    int32_t Count() const;

    int32_t GetMaxLevel() const;
    int32_t GetMaxPoints() const;
    bool MaxLevelReached(int32_t level) const;

    int32_t GetPointsAtLevel(int32_t level) const;
    /// The highest level that the points reach; -1 for negative points.
    int32_t TryGetLevelAtPoints(int32_t points) const;
    /// Both are null at the end of a linear track.
    Nullable<int32_t> GetNextLevelPoints(int32_t points) const;
    Nullable<int32_t> GetPointsToNextLevel(int32_t points) const;

    /// The entry that a player at `level` reaches next; null at the end of a linear track.
    Ptr<const EventLevelInfo> GetLevel(int32_t level) const;
    /// What reaching `level`, which is at least 1, pays.
    const RewardList& GetRewardsAtLevel(int32_t level) const;
    /// What a player gains on the way from one level to the other.
    RewardList GetRewardsUntilLevel(int32_t fromLevel, int32_t toLevel) const;

private:
    const EventLevelInfo& EntryAt(int32_t index) const;
    /// The points between `level` and the next one.
    int32_t StepAfter(int32_t level) const;
};
VANT_DECLARE(EventLevels);

/// A player's position on a track, as a record of its own. The event states keep these numbers themselves.
struct EventLevelsModel {
    int32_t Level = 0;
    int32_t Points = 0;
    int32_t SeenLevel = 0;
    int32_t SeenPoints = 0;
    int32_t ConsumedLevel = 0;
};
VANT_DECLARE(EventLevelsModel);

} // namespace GameLogic
