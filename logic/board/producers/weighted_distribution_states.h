// Controlled randomness. Every entry of an odds list has a clock; the entry with the earliest one is picked, and its
// clock advances by a random step of up to 1 / weight. Entries thus come up in proportion to their weights, without the
// long droughts of independent draws. The clocks are saved with the player.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "logic/board/producers/roll_history_type.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {

struct Weight {
    F32 NextEventTime;
    F32 AverageTimeBetweenEvents;
    /// The position in the odds list.
    int32_t OriginalIndex = 0;

    bool operator==(const Weight&) const = default;
};
VANT_DECLARE(Weight);

class WeightedDistributionStates {
    VANT_DECLARE_FRIEND(WeightedDistributionStates);

public:
    using OddsList = std::span<const WeightedItem>;

    static constexpr std::string_view ActivationPrefix = "ms_";
    static constexpr std::string_view SpawnPrefix = "as_";
    static constexpr std::string_view DecayPrefix = "ad_";
    static constexpr std::string_view MergePrefix = "me_";
    static constexpr std::string_view BubblePrefix = "bu_";
    static constexpr std::string_view ChestPrefix = "ch_";

    static std::string ToKey(RollHistoryType rollType, ItemType markerItem);

    /// An index into `oddsList`, whose weights run from 1 to 1000. The key's distribution starts afresh when the odds
    /// have changed.
    int32_t Roll(const std::string& key, OddsList oddsList, RandomPCG& random);
    int32_t Roll(RollHistoryType rollType, ItemType markerItem, OddsList oddsList, RandomPCG& random) {
        return Roll(ToKey(rollType, markerItem), oddsList, random);
    }
    int32_t RollAutoSpawn(ItemType itemType, OddsList oddsList, RandomPCG& random) {
        return Roll(RollHistoryType::Spawning, itemType, oddsList, random);
    }
    int32_t RollManualSpawn(ItemType itemType, OddsList oddsList, RandomPCG& random) {
        return Roll(RollHistoryType::Activation, itemType, oddsList, random);
    }
    int32_t RollActivationDecay(ItemType itemType, OddsList oddsList, RandomPCG& random) {
        return Roll(RollHistoryType::Decaying, itemType, oddsList, random);
    }

    /// The heap of each key. The order of its elements is saved state.
    const OrderedDictionary<std::string, std::vector<Weight>>& States() const { return _wdStates; }

private:
    OrderedDictionary<std::string, std::vector<Weight>> _wdStates;
    OrderedDictionary<std::string, uint32_t> _wdChecksums;
};

} // namespace GameLogic
