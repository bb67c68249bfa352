// What a merge and an idle tick cost on a full board, a third of whose items have timers.
#include <benchmark/benchmark.h>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/producers.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "logic/config/shared_game_config.h"
#include "logic/game_logic.h"
#include "logic/player/statistics.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/model/config_fixtures.h"

namespace GameLogic {
namespace {

using enum ItemType;

// A fixed instant rather than the real clock, so that the items and timers begin alike in each
// run.
constexpr VantTime Start = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);
constexpr int64_t HourInMilliseconds = 3'600'000;

// The game logic is initialised before any config object is made. The drawer and the tree share
// one bottle producer but have cycles of their own, and FinishConfig comes after the last item is
// added.
Shared<const SharedGameConfig> MakeConfig() {
    InitializeGameLogic();
    const auto config = MakeShared<SharedGameConfig>();
    const auto bottles = MakeShared<ConstantProducer>(Bottle_01, 1);
    const ActivationFeatures activation{.ActivationSpawn = bottles,
                                        .Placement = MakeShared<SpiralPlacement>(),
                                        .ActivationCycle = MakeShared<ActivationCycle>(
                                            HourInMilliseconds, 1, 1, 0, HourInMilliseconds, CycleTiming::Unlimited),
                                        .StorageMax = 5};
    const SpawnFeatures spawning{
        .Spawn = bottles,
        .Placement = MakeShared<Clockwise3x3Placement>(),
        .SpawnCycle = MakeShared<SpawnCycle>(HourInMilliseconds, 1, 1, 0, HourInMilliseconds, CycleTiming::Unlimited)};

    AddChain(*config, "Bottle", {Bottle_01, Bottle_02, Bottle_03});
    AddItem(*config, Drawer_01, {.Activation = MakeShared<ActivationFeatures>(activation)});
    AddItem(*config, Tree_01, {.Spawn = MakeShared<SpawnFeatures>(spawning)});
    AddItem(*config, Booster_01,
            {.Booster = MakeShared<BoosterFeatures>(BoosterFeatures::Boosting(BoostAreaStyle::Near3x3, 0.5F))});
    AddBasicItems(*config);
    FinishConfig(*config);
    return config;
}

struct FullBoard {
    FullBoard() {
        // Two of the six entries, the drawer and the tree, carry timers, which makes the third of
        // the board. The index wraps round: cell 7 takes entry 1, a Bottle_01.
        constexpr std::array Pattern{Bottle_01, Bottle_01, Drawer_01, Bottle_02, Bottle_03, Tree_01};
        for (int32_t i = 0; i < MergeBoardConstants::MergeBoardTotalSize; ++i) {
            Board.AddItem(Board.GetCoord(i), Config->Items[Pattern[i % Pattern.size()]], Context, Start);
        }
        // Must follow the loop, which has already put an item on this cell and would otherwise put
        // a pattern item over the booster.
        Board.AddItem({3, 4}, Config->Items[Booster_01], Context, Start);
    }

    // Members are initialised in the order they are declared: Context is built from the config and
    // the four states, so it has to stay below them. The constructor's body runs last, when the
    // board exists.
    Shared<const SharedGameConfig> Config = MakeConfig();
    GameLogic::Statistics Statistics;
    WeightedDistributionStates Distributions;
    SpawnFactoryState Sequences;
    RandomPCG Random;
    GenerationContext Context{Statistics, Distributions, Sequences, Random, *Config};
    MergeBoard Board{MergeBoardId::Garage, MergeBoardConstants::MergeBoardWidth, MergeBoardConstants::MergeBoardHeight,
                     Start};
};

/// Includes putting the two items back.
void Merge(benchmark::State& state) {
    constexpr Coordinate From{0, 0};
    constexpr Coordinate To{1, 0};
    constexpr int32_t BubbleChance = 100;
    FullBoard game;
    const ItemDefinition& bottle = game.Config->Items[Bottle_01];
    // Answers true for each item type, so the merge never meets an unseen one.
    const auto isSeen = [](ItemType) { return true; };

    VantTime now = Start;
    for (auto _ : state) {
        // Time moves by a millisecond per merge, so an hour on this clock takes 3,600,000
        // iterations.
        now += VantDuration::FromMilliseconds(1);
        benchmark::DoNotOptimize(game.Board.ProcessMerge(From, To, now, isSeen, true, BubbleChance, game.Context));
        // The merge has used up the pair. Without both calls the next iteration would find no two
        // equal bottles to merge.
        game.Board.AddItem(From, bottle, game.Context, now);
        game.Board.AddItem(To, bottle, game.Context, now);
    }
}
BENCHMARK(Merge)->Name("Board/Merge");

void IdleUpdate(benchmark::State& state) {
    FullBoard game;
    // The time stays at the instant the items were placed, so no timer advances between updates,
    // however many iterations run.
    for (auto _ : state) benchmark::DoNotOptimize(game.Board.Update(Start, game.Context));
}
BENCHMARK(IdleUpdate)->Name("Board/IdleUpdate");

} // namespace
} // namespace GameLogic
