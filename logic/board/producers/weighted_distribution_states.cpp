/*
 * Draws items by weight so that they come up at a steady rate rather than independently. Each
 * entry has a clock with its next event time; the entry with the earliest clock is picked, and its
 * clock moves on by a random step of at most 1 / weight. The entries form a binary heap ordered by
 * clock, saved per key with a checksum of the odds. A roll carries on with the saved heap while
 * the checksum matches and starts a new one otherwise.
 */
#include "logic/board/producers/weighted_distribution_states.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(Weight, "GameLogic.Random",
    Member(1, NextEventTime),
    Member(2, AverageTimeBetweenEvents),
    Member(3, OriginalIndex));

VANT_CLASS(WeightedDistributionStates, "GameLogic.Random",
    Member(1, _wdStates, Named("wdStates")),
    Member(2, _wdChecksums, Named("wdChecksums")));

namespace {

using OddsList = WeightedDistributionStates::OddsList;

constexpr F32 MinWeight = F32::Ratio1000(1);
constexpr int32_t MaxWeight = 1000;

/// Blind to the order, so a reordered list carries on with the saved clocks.
uint32_t ChecksumOf(OddsList oddsList) {
    constexpr uint32_t ItemFactor = 13;
    uint32_t sum = 0;
    for (const auto& [item, weight] : oddsList) {
        // Unsigned, so large sums wrap in a defined way. Item 2 with weight 3 adds 13 * 2 + 3 =
        // 29.
        sum += ItemFactor * static_cast<uint32_t>(item) + static_cast<uint32_t>(weight);
    }
    return sum;
}

F32 PeriodOf(ItemType item, int32_t weight) {
    if (weight < 1) {
        throw ArgumentException(Format("Invalid weight for item {0}: {1}, must be positive integer", item, weight),
                                "oddsList");
    }
    if (weight > MaxWeight) {
        throw ArgumentException(Format("Invalid weight {0}, must be between {1} and {2}", F64::FromInt(weight),
                                       MinWeight, F32::FromInt(MaxWeight)),
                                "initializerList");
    }
    // The higher the weight, the shorter the period: weight 4 gives about 0.25, so its entry falls
    // due about four times as often as one of weight 1.
    return F32::Rcp(F32::FromInt(weight));
}

F32 RandomStep(const Weight& entry, RandomPCG& random) {
    // The + 1 makes the full period a possible step, as the upper bound of NextInt is exclusive.
    return F32::FromRaw(random.NextInt(entry.AverageTimeBetweenEvents.Raw + 1));
}

/// Clocks wrap around, so they are compared by their distance from `reference`. Ties keep the parent, then the first
/// child.
void SiftDown(std::vector<Weight>& heap, size_t parent, F32 reference) {
    const auto dueIn = [&](size_t index) { return heap[index].NextEventTime - reference; };
    for (size_t child = 2 * parent + 1; child < heap.size(); child = 2 * parent + 1) {
        if (child + 1 < heap.size() && dueIn(child) > dueIn(child + 1)) ++child;
        if (dueIn(parent) <= dueIn(child)) return;

        std::swap(heap[parent], heap[child]);
        parent = child;
    }
}

std::vector<Weight> StartDistribution(OddsList oddsList, RandomPCG& random) {
    if (oddsList.empty()) throw ArgumentException("There is nothing to roll for", "oddsList");

    // All weights are checked before the first draw.
    std::vector<Weight> heap;
    for (const auto& [item, weight] : oddsList) {
        const F32 period = PeriodOf(item, weight);
        heap.push_back({period, period, static_cast<int32_t>(heap.size())});
    }
    for (Weight& entry : heap) entry.NextEventTime = RandomStep(entry, random);
    // Works from the last parent back to the root, so the subtrees below a parent are in order
    // before it sinks. With five entries the parents are 1, then 0.
    for (size_t parent = heap.size() / 2; parent-- > 0;) SiftDown(heap, parent, F32::Zero);
    return heap;
}

int32_t PickRandom(std::vector<Weight>& heap, RandomPCG& random) {
    // A copy, since the old time is still needed as the reference after the clock has moved. With
    // clocks 0.2 and 0.5 and a step of 0.4, the first becomes 0.6 and the second rises to the top.
    const Weight picked = heap.at(0);
    heap[0].NextEventTime += RandomStep(picked, random);
    SiftDown(heap, 0, picked.NextEventTime);
    return picked.OriginalIndex;
}

std::string_view PrefixOf(RollHistoryType rollType) {
    switch (rollType) {
        case RollHistoryType::Activation: return WeightedDistributionStates::ActivationPrefix;
        case RollHistoryType::Spawning: return WeightedDistributionStates::SpawnPrefix;
        case RollHistoryType::Decaying: return WeightedDistributionStates::DecayPrefix;
        case RollHistoryType::Merge: return WeightedDistributionStates::MergePrefix;
        case RollHistoryType::Bubble: return WeightedDistributionStates::BubblePrefix;
        case RollHistoryType::Chest: return WeightedDistributionStates::ChestPrefix;
        case RollHistoryType::None: break;
    }
    throw ArgumentOutOfRangeException(Format("Don't know how to roll {0}", rollType), "rollType");
}

} // namespace

std::string WeightedDistributionStates::ToKey(RollHistoryType rollType, ItemType markerItem) {
    return std::string(PrefixOf(rollType)) + std::to_string(static_cast<int32_t>(markerItem));
}

int32_t WeightedDistributionStates::Roll(const std::string& key, OddsList oddsList, RandomPCG& random) {
    const uint32_t checksum = ChecksumOf(oddsList);
    const uint32_t* savedChecksum = _wdChecksums.TryGetValue(key);
    if (!savedChecksum || *savedChecksum != checksum || !_wdStates.ContainsKey(key)) {
        // An invalid weight throws before anything is stored, so a saved distribution stays as it
        // was.
        _wdStates.AddOrReplace(key, StartDistribution(oddsList, random));
        _wdChecksums.AddOrReplace(key, checksum);
    }
    // Works on the stored heap in place, so the moved clock carries over to the next roll.
    return PickRandom(_wdStates.At(key), random);
}

} // namespace GameLogic
