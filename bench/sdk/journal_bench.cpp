// What an action costs the client from execution to commit, next to the one checksum that it cannot do without.
#include <benchmark/benchmark.h>

#include "sdk/model/client/default_player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterTestModelTypes);

/// Each device adds about 50 checksummed bytes.
Shared<TestPlayerModel> PlayerWithDevices(int64_t numDevices) {
    // Comes before the player is created, so that the test types are ready for it.
    InitializeTestTypes();
    const auto player = TestPlayerModel::Create();
    for (int64_t i = 0; i < numDevices; ++i) {
        const std::string number = std::to_string(i);
        player->PushNotifications.SetFirebaseMessagingToken("device number " + number, "the token of device " + number);
    }
    return player;
}

void StateChecksum(benchmark::State& state) {
    const auto player = PlayerWithDevices(state.range(0));
    // Shared by the iterations, so its storage can be reused; after the loop it still holds the
    // last state, whose size is reported.
    FlatIOBuffer buffer;
    for (auto _ : state) benchmark::DoNotOptimize(JournalUtil::ComputeChecksum(buffer, *player));
    state.counters["StateBytes"] = buffer.Count();
}
// By the size of a device, about 1,000 and 20,000 bytes on top of the bare player.
BENCHMARK(StateChecksum)->Arg(20)->Arg(400);

void ActionFromExecutionToCommit(benchmark::State& state) {
    // Holds the latest message that the client sent. The lambda writes to it by reference, so it
    // is declared before the client and outlives it.
    MessagePtr flush;
    const auto send = [&](MessagePtr message) {
        flush = std::move(message);
        return true;
    };
    DefaultPlayerClientContext client({.PlayerModel = PlayerWithDevices(state.range(0)),
                                       .CurrentOperation = 1,
                                       .LogicVersion = TestPlayerModel::TestLogicVersion,
                                       .SendMessageToServer = send});
    // A tick holds only so many actions.
    constexpr int32_t ActionsPerSecond = 10000;
    VantTime now;

    int32_t numActions = 0;
    for (auto _ : state) {
        client.ExecuteAction(TestAddCoins(1));
        // The clock stands still between these steps: actions 1 to 9,999 run at the first instant,
        // and action 10,000 moves it on by a second.
        if (++numActions % ActionsPerSecond == 0) now += VantDuration::FromSeconds(1);
        client.Update(now);

        const auto operations = Cast<PlayerFlushActions>(*flush).Operations.Deserialize(nullptr, nullptr);
        // Plays the server's part by acknowledging everything up to the end of the last operation,
        // so that snapshots do not pile up as iterations go on. The flush must hold at least one
        // operation.
        client.PurgeSnapshotsUntil(PlayerAckActions(operations.back().EndPosition()).UntilPosition());
    }
}
BENCHMARK(ActionFromExecutionToCommit)->Arg(20)->Arg(400);

} // namespace
} // namespace Vantor
