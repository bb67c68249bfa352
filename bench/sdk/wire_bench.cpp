// The wire format against protobuf, on data shaped like a player's board: 100 nested records and 500 integers.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/repeated_figure.h"
#include "logic/game_logic.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"
#include "wire_sample.pb.h"

namespace Vantor {
namespace {

constexpr int32_t ItemCount = 100;
constexpr int32_t CounterCount = 500;
// Writing and reading share these flags, so that Read parses the bytes in the form they were
// written.
constexpr auto Flags = VantSerializationFlags::ComputeChecksum;

struct Charge {
    int32_t Storage = 0;
    VantTime NextAt;
    bool IsPaused = false;
};
VANT_CLASS(Charge, "Bench",
    Member(1, Storage),
    Member(2, NextAt),
    Member(3, IsPaused));

// Besides plain numbers it has a string, a list and two separately allocated records, so a read
// has to allocate as well as decode.
struct Item {
    int32_t Type = 0;
    int32_t Level = 0;
    int32_t Visibility = 0;
    VantTime CreatedAt;
    std::string Source;
    Owned<Charge> Activation;
    Owned<Charge> Spawning;
    std::vector<int32_t> Recent;
};
VANT_CLASS(Item, "Bench",
    Member(1, Type),
    Member(2, Level),
    Member(3, Visibility),
    Member(4, CreatedAt),
    Member(5, Source),
    Member(6, Activation),
    Member(7, Spawning),
    Member(8, Recent));

struct Board {
    int64_t Tick = 0;
    std::vector<Owned<Item>> Items;
    std::vector<int32_t> Counters;
};
VANT_CLASS(Board, "Bench",
    Member(1, Tick),
    Member(2, Items),
    Member(3, Counters));

// Uses neither a clock nor random numbers, so each call returns equal data and both formats encode
// the same board.
Board MakeBoard() {
    const auto timeAt = [](int64_t step) {
        return VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000 + step * 7'919);
    };

    Board board{.Tick = 123'456};
    // Counts from 1 so that the values vary by item: item 10 has type 1,370, level 2, an
    // activation storage of 10 and a spawning storage of 5.
    for (int32_t index = 1; index <= ItemCount; ++index) {
        board.Items.push_back(MakeOwned<Item>(Item{
            .Type = 1'000 + index * 37,
            .Level = 1 + index % 9,
            .Visibility = 2,
            .CreatedAt = timeAt(index),
            .Source = "Chain_" + std::to_string(index),
            .Activation = MakeOwned<Charge>(Charge{index, timeAt(index * 2), true}),
            .Spawning = MakeOwned<Charge>(Charge{1 + index % 6, timeAt(index * 3), true}),
            .Recent = {index, index * 100, 3},
        }));
    }
    // The squares stay well within 32 bits, the largest being 249,001. The remainder keeps them
    // below 20,011: 141 gives 19,881 and 142 gives 153. So small and large integers are mixed.
    for (int32_t index = 0; index < CounterCount; ++index) board.Counters.push_back(index * index % 20'011);
    return board;
}

/// Each figure is the median of repetitions interleaved with those of all the other benchmarks.
constexpr int WireRepetitions = 9;
// With nine repetitions a figure takes about 1.8 seconds or more.
constexpr double SecondsPerRepetition = 0.2;

// All four cases are registered through this, so that the two formats are measured under the same
// settings.
void WireFigure(benchmark::internal::Benchmark* benchmark) {
    RepeatedFigure(benchmark, WireRepetitions)->MinTime(SecondsPerRepetition);
}

void CopyCharge(const Charge& charge, WireYardstick::Charge& message) {
    message.set_storage(charge.Storage);
    message.mutable_next_at()->set_milliseconds(charge.NextAt.MillisecondsSinceEpoch);
    message.set_is_paused(charge.IsPaused);
}

// Copies the board field by field, so both formats carry the same values. A field added to the
// structs above must be copied here too, or the comparison becomes uneven.
WireYardstick::Board MakeMessage() {
    const Board board = MakeBoard();
    WireYardstick::Board message;
    message.set_tick(board.Tick);
    for (const Owned<Item>& item : board.Items) {
        WireYardstick::Item& entry = *message.add_items();
        entry.set_type(item->Type);
        entry.set_level(item->Level);
        entry.set_visibility(item->Visibility);
        entry.mutable_created_at()->set_milliseconds(item->CreatedAt.MillisecondsSinceEpoch);
        entry.set_source(item->Source);
        // Both charges are dereferenced without a check, which relies on MakeBoard filling them in
        // for each item.
        CopyCharge(*item->Activation, *entry.mutable_activation());
        CopyCharge(*item->Spawning, *entry.mutable_spawning());
        entry.mutable_recent()->Add(item->Recent.begin(), item->Recent.end());
    }
    message.mutable_counters()->Add(board.Counters.begin(), board.Counters.end());
    return message;
}

void Write(benchmark::State& state) {
    GameLogic::InitializeGameLogic();
    const Board board = MakeBoard();
    FlatIOBuffer buffer;
    for (auto _ : state) {
        // Truncating starts the buffer afresh, so its count at the end is the size of one board
        // and not of all iterations together.
        IOWriter writer(buffer, IOWriter::Mode::Truncate);
        VantSerialization::SerializeTagged(writer, board, Flags);
    }
    state.counters["bytes"] = buffer.Count();
}
BENCHMARK(Write)->Name("Wire/Write")->Apply(WireFigure);

void WriteProtobuf(benchmark::State& state) {
    const WireYardstick::Board message = MakeMessage();
    // Kept outside the loop as Write keeps its buffer, so both can reuse the storage; each call
    // replaces the contents.
    std::string buffer;
    for (auto _ : state) benchmark::DoNotOptimize(message.SerializeToString(&buffer));
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(WriteProtobuf)->Name("Wire/WriteProtobuf")->Apply(WireFigure);

void Read(benchmark::State& state) {
    GameLogic::InitializeGameLogic();
    const std::vector<uint8_t> bytes = VantSerialization::SerializeTagged(MakeBoard(), Flags);
    // Returns a new board each time, so allocating its items is part of the figure.
    for (auto _ : state) benchmark::DoNotOptimize(VantSerialization::DeserializeTagged<Board>(bytes, Flags));
}
BENCHMARK(Read)->Name("Wire/Read")->Apply(WireFigure);

void ReadProtobuf(benchmark::State& state) {
    const std::string bytes = MakeMessage().SerializeAsString();
    for (auto _ : state) {
        // Made anew in each iteration, as Read makes a new board; a message kept outside the loop
        // could reuse its earlier allocations and look faster.
        WireYardstick::Board message;
        benchmark::DoNotOptimize(message.ParseFromString(bytes));
    }
}
BENCHMARK(ReadProtobuf)->Name("Wire/ReadProtobuf")->Apply(WireFigure);

} // namespace
} // namespace Vantor
