// Counters of how the player plays, and the two chances that damp bubbles. A chance drops when a bubble appears or
// expires and then recovers with time, so a player who gets many bubbles, or ignores them, gets fewer for a while.
#pragma once

#include "logic/board/merge_board_id.h"
#include "sdk/core/math/fixed_point.h"

namespace GameLogic {

class Statistics {
    VANT_DECLARE_FRIEND(Statistics);

public:
    Statistics() = default;
    explicit Statistics(VantTime now) : FirstGameStartTimestamp(now) {}

    VantTime GetFirstGameStartTime() const { return FirstGameStartTimestamp; }

    void PlayerBoughtEnergyRefill(int64_t currentDay);
    int32_t GetCurrentRefillCounter(int64_t currentDay) const;

    void IncreaseCollectedLevel1ExperienceAmount() { ++Level1ExperienceCollected; }
    int64_t GetLevel1ExperienceCollectedAmount() const { return Level1ExperienceCollected; }

    void AddToMergeCount(MergeBoardId boardId);
    int32_t GetMergeCount(MergeBoardId boardId) const;
    const OrderedDictionary<MergeBoardId, int32_t>& GetMergeCounts() const { return _mergeCounts; }

    /// Throws when the stored text is neither a name of the enumeration nor a number.
    template <NamedEnum Group>
    Group GetTestGroup(Group fallback) const {
        const std::string* stored = _testGroups.TryGetValue(std::string(EnumTableOf<Group>().Name()));
        if (!stored) return fallback;
        const auto group = ParseEnum<Group>(*stored);
        return IsDefined(group) ? group : fallback;
    }
    template <NamedEnum Group>
    void SetTestGroup(Group group) {
        _testGroups.AddOrReplace(std::string(EnumTableOf<Group>().Name()), EnumToString(group));
    }

    /// A percentage.
    int32_t GetBubbleSpawnChance(VantTime now) const;
    F32 GetBubbleGraceChance(VantTime now) const;
    F32 GetBubbleBehaviourChance(VantTime now) const;
    void UpdateBubbleGraceChance(VantTime now);
    void UpdateBubbleBehaviourChance(VantTime now);
    void AddBubbleAppearedEvent(VantTime now);
    void AddBubbleExpiredEvent(VantTime now);

    VantTime FirstGameStartTimestamp;
    int64_t LastEnergyRefillBuyDay = 0;
    int32_t CurrentEnergyRefillCounter = 0;
    VantTime BubbleGraceChanceTimestamp;
    F32 BubbleGraceChance = F32::One;
    VantTime BubbleBehaviourChanceTimestamp;
    F32 BubbleBehaviourChance = F32::One;
    int64_t Level1ExperienceCollected = 0;
    F64 PlayerLtvInEur;

private:
    /// From the name of an enumeration to the name of one of its values.
    OrderedDictionary<std::string, std::string> _testGroups;
    OrderedDictionary<MergeBoardId, int32_t> _mergeCounts;
};

} // namespace GameLogic
