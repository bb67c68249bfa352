// The setting of the item tests: a config that each test fills, and the state that producers draw from.
#pragma once

#include <gtest/gtest.h>

#include "logic/board/items/merge_item.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/statistics.h"
#include "sdk/core/random/random_pcg.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/model/config_fixtures.h"

namespace GameLogic {

constexpr VantDuration Millis(int64_t count) {
    return VantDuration::FromMilliseconds(count);
}
constexpr VantDuration Seconds(int64_t count) {
    return VantDuration::FromSeconds(count);
}
constexpr VantDuration Minutes(int32_t count) {
    return VantDuration::FromMinutes(count);
}

class ItemTest : public testing::Test {
protected:
    using enum ItemType;
    using enum ItemVisibility;

    static constexpr VantTime Start = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);
    static constexpr auto HasRoom = [](const IPlacement&) { return true; };
    static constexpr auto HasNoRoom = [](const IPlacement&) { return false; };

    static constexpr VantTime After(int64_t seconds) { return Start + Seconds(seconds); }

    /// The features that a sheet row gives.
    template <class Row>
    static auto From(const Row& row) {
        auto features = row.ToConfigData(ProducerFactory());
        return MakeShared<decltype(features)>(std::move(features));
    }

    ItemDefinition& Define(ItemType type, const ItemFeatures& features = {}) {
        return AddItem(*Config, type, features);
    }

    /// The first use ends the definitions.
    const ItemDefinition& Definition(ItemType type) {
        if (!std::exchange(_isFinished, true)) {
            AddBasicItems(*Config);
            FinishConfig(*Config);
        }
        return Config->Items[type];
    }

    MergeItem Make(ItemType type, ItemVisibility visibility = Visible, bool insideBubble = false) {
        return {Definition(type), Start, visibility, insideBubble};
    }

    MergeItem Merge(const MergeItem& source, const MergeItem& target, ItemType product, VantTime time) {
        const ItemDefinition& definition = Definition(product);
        return {definition, Visible, MergeItem::CombineStates(definition, source, target, time, Context)};
    }

    const Shared<SharedGameConfig> Config = MakeShared<SharedGameConfig>();
    GameLogic::Statistics Statistics;
    WeightedDistributionStates Distributions;
    SpawnFactoryState Sequences;
    RandomPCG Random = RandomPCG::CreateFromSeed(1);
    GenerationContext Context{Statistics, Distributions, Sequences, Random, *Config};

private:
    bool _isFinished = false;
};

} // namespace GameLogic
