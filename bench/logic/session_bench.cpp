// What playing costs the client on a mid-game player, to be held against `State/Checksum`: a merge from its execution
// to its commit is to stay within three checksums, and a tick in which nothing happens within one.
#include <benchmark/benchmark.h>

#include "logic/actions/board/drag_actions.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "sdk/model/client/default_player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/mid_game.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

constexpr ItemType Merged = ItemType::Bottle_01;
constexpr Coordinate From{0, 0};
constexpr Coordinate To{2, 0};

void LayOutPair(JournalPosition, IModel& model) {
    auto& player = Cast<PlayerModel>(model);
    GenerationContext context(player);
    for (const Coordinate cell : {From, To}) {
        player.GarageMergeBoard->AddItem(cell, player.Config().Items[Merged], context, player.CurrentTime());
    }
}

/// Includes putting the two items back, on the live player and on the checkpoint.
void Merge(benchmark::State& state) {
    TestGame game;
    AddChain(game.Config(), "Bottles", {Merged, ItemType::Bottle_02});
    MidGame::SetUp(game);
    const Shared<IModel> copy = VantSerializationUtil::CloneModel(game.Player(), &game.Config());
    game.Player().GetRuntimeData()->CopyResolversTo(*copy);

    MessagePtr flush;
    const auto send = [&](MessagePtr message) {
        flush = std::move(message);
        return true;
    };
    DefaultPlayerClientContext client({.PlayerModel = copy.ShareAs<IPlayerModelBase>(),
                                       .CurrentOperation = 1,
                                       .LogicVersion = game.Player().LogicVersion,
                                       .SendMessageToServer = send});
    // A tick holds only so many actions.
    constexpr int32_t MergesPerSecond = 10000;
    VantTime now;

    int32_t numMerges = 0;
    for (auto _ : state) {
        client.Journal().ModifyHistoryInPlace(LayOutPair);
        if (!client.ExecuteAction(TryMergeBoardMerge(MergeBoardId::Garage, From, To)).IsSuccess()) {
            state.SkipWithError("The items did not merge");
            break;
        }
        if (++numMerges % MergesPerSecond == 0) now += VantDuration::FromSeconds(1);
        client.Update(now);

        const auto operations = Cast<PlayerFlushActions>(*flush).Operations.Deserialize(nullptr, nullptr);
        client.PurgeSnapshotsUntil(PlayerAckActions(operations.back().EndPosition()).UntilPosition());
    }
}
BENCHMARK(Merge)->Name("Session/Merge");

void IdleTick(benchmark::State& state) {
    TestGame game;
    PlayerModel& player = MidGame::SetUp(game);
    for (auto _ : state) ModelUtil::RunTick(player, NullChecksumEvaluator::Context());
}
BENCHMARK(IdleTick)->Name("Session/IdleTick");

} // namespace
} // namespace GameLogic
