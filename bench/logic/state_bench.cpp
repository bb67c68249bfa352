// What the checksum after each action and each ticking frame costs, next to merely hashing the same bytes. The first is
// to stay within three times the second.
#include <benchmark/benchmark.h>

#include "sdk/model/journal/state_checksum.h"
#include "sdk/serialization/io/io_buffer.h"
#include "tests/support/logic/mid_game.h"

namespace GameLogic {
namespace {

void Checksum(benchmark::State& state) {
    TestGame game;
    const PlayerModel& player = MidGame::SetUp(game);
    FlatIOBuffer buffer;
    for (auto _ : state) benchmark::DoNotOptimize(JournalUtil::ComputeChecksum(buffer, player));
    state.counters["StateBytes"] = buffer.Count();
}
BENCHMARK(Checksum)->Name("State/Checksum");

void HashOnly(benchmark::State& state) {
    TestGame game;
    FlatIOBuffer buffer;
    JournalUtil::ComputeChecksum(buffer, MidGame::SetUp(game));
    for (auto _ : state) benchmark::DoNotOptimize(JournalUtil::HashState(buffer.Contents()));
    state.counters["StateBytes"] = buffer.Count();
}
BENCHMARK(HashOnly)->Name("State/HashOnly");

} // namespace
} // namespace GameLogic
