/*
 * Converts between points and levels on a track that either ends or repeats. EntryAt maps a
 * running index to a config entry, StepAfter turns the entries' cumulative points into single
 * steps, and the lookups by points or level build on them. The player's points or level are passed
 * in by the caller. The examples below use levels at 10, 30 and 60 points.
 */
#include "logic/events/levels/event_levels.h"

#include <algorithm>
#include <limits>

#include "sdk/core/collections/sequences.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

constexpr int32_t Endless = std::numeric_limits<int32_t>::max();

} // namespace

VANT_CLASS(EventLevels, "Code.GameLogic.GameEvents",
    Member(1, SetId),
    Member(2, LevelsInfos),
    Member(3, Progression),
    Member(4, VisibleLevels),
    Member(5, Rewarding));

VANT_CLASS(EventLevelsModel, "Code.GameLogic.GameEvents",
    Member(1, Level),
    Member(2, Points),
    Member(3, SeenLevel),
    Member(4, SeenPoints),
    Member(5, ConsumedLevel));

EventLevels::EventLevels(std::vector<VantRef<EventLevelInfo>> levelsInfo, LevelProgression progression)
    : LevelsInfos(std::move(levelsInfo)), Progression(progression) {
    // Equal neighbours are refused too: 10, 30, 30 throws at index 2. An empty list passes here
    // and is left to Validate.
    for (int32_t index = 1; index < Count(); ++index) {
        if (EntryAt(index).RequiredPoints > EntryAt(index - 1).RequiredPoints) continue;
        throw ArgumentOutOfRangeException(Format("Following levels need to exceed the former levels in their required "
                                                 "points, can't be less than equal. See index: {0}",
                                                 index),
                                          "levelsInfo");
    }
}

void EventLevels::Validate(const SharedGameConfig& config) const {
    if (Count() == 0) throw Exception(Format("Event level set {0} has no levels", SetId));
    for (const auto& level : *LevelsInfos) level->Validate(config);
}

int32_t EventLevels::Count() const {
    return static_cast<int32_t>(LevelsInfos.OrEmpty().size());
}

const EventLevelInfo& EventLevels::EntryAt(int32_t index) const {
    // An empty set must stop here, as the modulo would divide by zero. Past the end the index
    // wraps: 4 gives the entry with 30 points.
    if (index < 0 || Count() == 0)
        throw IndexOutOfRangeException(Format("Event level set {0} has no entry {1}", SetId, index));
    return *LevelsInfos->at(index % Count());
}

int32_t EventLevels::StepAfter(int32_t level) const {
    const int32_t points = EntryAt(level).RequiredPoints;
    // Required points restart with each pass, so the first step of a pass is the entry's whole
    // value. The steps after levels 0 to 3 are 10, 20, 30 and 10.
    const bool startsPass = level % Count() == 0;
    return startsPass ? points : points - EntryAt(level - 1).RequiredPoints;
}

int32_t EventLevels::GetMaxLevel() const {
    return IsLooping() ? Endless : Count();
}

int32_t EventLevels::GetMaxPoints() const {
    return IsLooping() ? Endless : EntryAt(Count() - 1).RequiredPoints;
}

bool EventLevels::MaxLevelReached(int32_t level) const {
    return !IsLooping() && level >= Count();
}

int32_t EventLevels::GetPointsAtLevel(int32_t level) const {
    if (level <= 0) return 0;

    // A linear track clamps, so level 9 gives 60 points. On a looping one level 5 has index 4: one
    // earlier pass of 60, plus 30, makes 90.
    const int32_t index = std::min(level, GetMaxLevel()) - 1;
    const int32_t pointsOfPass = EntryAt(Count() - 1).RequiredPoints;
    const int32_t earlierPasses = index / Count();
    return earlierPasses * pointsOfPass + EntryAt(index).RequiredPoints;
}

int32_t EventLevels::TryGetLevelAtPoints(int32_t points) const {
    if (points < 0) return -1;

    int32_t level = 0;
    // Reaching a sum exactly counts, so 30 points give level 2. On a looping track 95 points pass
    // 10, 30, 60, 70 and 90, stop at 120 and give level 5.
    for (int32_t needed = 0; level < GetMaxLevel(); ++level) {
        needed += StepAfter(level);
        if (needed > points) break;
    }
    return level;
}

Nullable<int32_t> EventLevels::GetNextLevelPoints(int32_t points) const {
    const int32_t level = TryGetLevelAtPoints(points);
    if (MaxLevelReached(level)) return nullptr;
    return GetPointsAtLevel(level + 1);
}

Nullable<int32_t> EventLevels::GetPointsToNextLevel(int32_t points) const {
    const Nullable<int32_t> next = GetNextLevelPoints(points);
    if (!next) return nullptr;
    return *next - points;
}

Ptr<const EventLevelInfo> EventLevels::GetLevel(int32_t level) const {
    return MaxLevelReached(level) ? nullptr : &EntryAt(level);
}

const RewardList& EventLevels::GetRewardsAtLevel(int32_t level) const {
    return EntryAt(level - 1).Rewards.OrEmpty();
}

RewardList EventLevels::GetRewardsUntilLevel(int32_t fromLevel, int32_t toLevel) const {
    RewardList rewards;
    // The rewards of fromLevel itself are left out: from 2 to 4 collects those of levels 3 and 4.
    for (int32_t level = fromLevel; level < toLevel; ++level) AddAll(rewards, GetRewardsAtLevel(level + 1));
    return rewards;
}

} // namespace GameLogic
