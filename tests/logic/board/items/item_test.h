// The setting of the item tests: short ways to define and make items, and a state of their own to draw from.
#pragma once

#include "logic/board/coordinate.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "logic/player/statistics.h"
#include "sdk/core/random/random_pcg.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {

// Short names for durations, constexpr so that they can serve in constants such as After.
constexpr VantDuration Millis(int64_t count) {
    return VantDuration::FromMilliseconds(count);
}
constexpr VantDuration Seconds(int64_t count) {
    return VantDuration::FromSeconds(count);
}
constexpr VantDuration Minutes(int32_t count) {
    return VantDuration::FromMinutes(count);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Coordinate. A failed comparison then prints a cell as 3,3 instead of raw bytes.
inline void PrintTo(Coordinate cell, std::ostream* out) {
    *out << cell.X << ',' << cell.Y;
}

// Base fixture with its own config and generation state. GoogleTest constructs a new one for each
// test, so definitions and random draws do not carry over.
class ItemTest : public LogicTest {
protected:
    using enum ItemType;
    using enum ItemVisibility;

    static constexpr VantTime Start = StartTime;
    // Fixed answers to the question whether a placement has room, given without looking at the
    // placement or a board.
    static constexpr auto HasRoom = [](const IPlacement&) { return true; };
    static constexpr auto HasNoRoom = [](const IPlacement&) { return false; };

    static constexpr VantTime After(int64_t seconds) { return Start + Seconds(seconds); }

    /// The features that a sheet row gives.
    template <class Row>
    static auto From(const Row& row) {
        // The type of the features follows from the row, so one helper serves every kind of source
        // with this conversion.
        auto features = row.ToConfigData(ProducerFactory());
        return MakeShared<decltype(features)>(std::move(features));
    }

    // The returned reference lets a test adjust the definition in place, which must happen before
    // the first item is made.
    ItemDefinition& Define(ItemType type, const ItemFeatures& features = {}) {
        return AddItem(Config(), type, features);
    }

    /// The first use ends the definitions.
    const ItemDefinition& Definition(ItemType type) { return FinishedConfig().Items[type]; }

    // The item begins its life at Start, so times in the expectations can be written with After.
    MergeItem Make(ItemType type, ItemVisibility visibility = Visible, bool insideBubble = false) {
        return {Definition(type), Start, visibility, insideBubble};
    }

    // Combines the states directly and asks no mechanic whether the pair may merge, so a test can
    // join any two items. The product is visible whatever the sources were.
    MergeItem Merge(const MergeItem& source, const MergeItem& target, ItemType product, VantTime time) {
        const ItemDefinition& definition = Definition(product);
        return {definition, Visible, MergeItem::CombineStates(definition, source, target, time, Context)};
    }

    // The type is qualified because the member has the same name and hides it within the class.
    GameLogic::Statistics Statistics;
    WeightedDistributionStates Distributions;
    SpawnFactoryState Sequences;
    // A fixed seed makes random choices repeat from run to run.
    RandomPCG Random = RandomPCG::CreateFromSeed(1);
    // Stays last, because it is built from the members above and members are constructed in order
    // of declaration.
    GenerationContext Context{Statistics, Distributions, Sequences, Random, Config()};
};

} // namespace GameLogic
