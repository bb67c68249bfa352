/*
 * Keeps the daily energy refill counter, the merge counts and the two bubble chances. Each chance
 * is stored as a value with the time it was taken; reading it adds the recovery since then without
 * saving anything. Events first save the recovered value, then lower it. The spawn chance
 * multiplies both.
 */
#include "logic/player/statistics.h"

#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

/// How one of the bubble chances drops and recovers.
struct ChanceRule {
    static constexpr F32 Floor = F32::FromRaw(13107); // 0.2
    static constexpr F32 Ceiling = F32::FromInt(1);

    F32 RecoveryPerSecond;
    F32 Reduction;

    // Linear recovery, capped at 1. A grace chance of 0.6 is back at 1 after about 72 seconds.
    F32 Recovered(F32 stored, VantDuration elapsed) const {
        // In 64 bits, since the gain of some seventy days does not fit in 32.
        const F64 chance = F64::FromF32(stored) + elapsed.ToSecondsF64() * F64::FromF32(RecoveryPerSecond);
        return F32::FromF64(F64::Min(chance, F64::FromF32(Ceiling)));
    }

    // Repeated drops stop at the floor: behaviour goes 1, 0.7, 0.4, then 0.2 rather than 0.1.
    F32 Reduced(F32 chance) const { return F32::Max(chance - Reduction, Floor); }
};

/// Drops by 0.4, and recovers from the floor in 144 seconds.
constexpr ChanceRule Grace = {.RecoveryPerSecond = F32::FromRaw(364), .Reduction = F32::FromRaw(26214)};
/// Drops by 0.3, and recovers from the floor in 42 minutes.
constexpr ChanceRule Behaviour = {.RecoveryPerSecond = F32::FromRaw(21), .Reduction = F32::FromRaw(19660)};

} // namespace

VANT_CLASS(Statistics, "GameLogic.Player",
    Member(1, FirstGameStartTimestamp),
    Member(9, LastEnergyRefillBuyDay),
    Member(10, CurrentEnergyRefillCounter),
    Member(11, BubbleGraceChanceTimestamp),
    Member(12, BubbleGraceChance),
    Member(13, BubbleBehaviourChanceTimestamp),
    Member(14, BubbleBehaviourChance),
    Member(15, Level1ExperienceCollected),
    Member(16, _testGroups, Named("testGroupDictionary")),
    Member(17, PlayerLtvInEur),
    Member(18, _mergeCounts, Named("mergeCounts")));

void Statistics::PlayerBoughtEnergyRefill(int64_t currentDay) {
    // Must run before the day is overwritten, or the first refill of a new day would continue the
    // old count. With 3 bought on day 10, a purchase on day 11 stores 1.
    CurrentEnergyRefillCounter = GetCurrentRefillCounter(currentDay) + 1;
    LastEnergyRefillBuyDay = currentDay;
}

int32_t Statistics::GetCurrentRefillCounter(int64_t currentDay) const {
    // Nothing resets the stored counter; it simply counts as zero on any day but its own.
    return currentDay == LastEnergyRefillBuyDay ? CurrentEnergyRefillCounter : 0;
}

void Statistics::AddToMergeCount(MergeBoardId boardId) {
    ++_mergeCounts.GetOrAdd(boardId);
}

int32_t Statistics::GetMergeCount(MergeBoardId boardId) const {
    return _mergeCounts.GetValueOrDefault(boardId);
}

int32_t Statistics::GetBubbleSpawnChance(VantTime now) const {
    // Rounds down. One drop of each from full gives 0.6 * 0.7, so 42; with both at the floor the
    // result is 3, because the raw floor lies just under 0.2.
    return F32::FloorToInt(F32::FromInt(100) * GetBubbleBehaviourChance(now) * GetBubbleGraceChance(now));
}

F32 Statistics::GetBubbleGraceChance(VantTime now) const {
    return Grace.Recovered(BubbleGraceChance, now - BubbleGraceChanceTimestamp);
}

F32 Statistics::GetBubbleBehaviourChance(VantTime now) const {
    return Behaviour.Recovered(BubbleBehaviourChance, now - BubbleBehaviourChanceTimestamp);
}

void Statistics::UpdateBubbleGraceChance(VantTime now) {
    // The chance comes first: with the timestamp already moved, no time would have elapsed and the
    // recovery would be lost.
    BubbleGraceChance = GetBubbleGraceChance(now);
    BubbleGraceChanceTimestamp = now;
}

void Statistics::UpdateBubbleBehaviourChance(VantTime now) {
    BubbleBehaviourChance = GetBubbleBehaviourChance(now);
    BubbleBehaviourChanceTimestamp = now;
}

void Statistics::AddBubbleAppearedEvent(VantTime now) {
    // Settles the recovery up to now. Otherwise a chance that had long been full would regain the
    // drop at once from the time already past.
    UpdateBubbleGraceChance(now);
    BubbleGraceChance = Grace.Reduced(BubbleGraceChance);
}

void Statistics::AddBubbleExpiredEvent(VantTime now) {
    UpdateBubbleBehaviourChance(now);
    BubbleBehaviourChance = Behaviour.Reduced(BubbleBehaviourChance);
}

} // namespace GameLogic
