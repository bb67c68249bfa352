// What importing the shared config costs as its item library grows. Ten times the items are to take at most twelve
// times as long.
#include <benchmark/benchmark.h>

#include "logic/board/chains/merge_features.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition_source.h"
#include "logic/config/build/game_content.h"
#include "sdk/config/build/game_config_builder.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

/// Each item merges into the one before. There are not so many named types, but the wire holds only their numbers.
std::vector<VariantConfigItem<ItemType, ItemDefinition>> GenerateItems(int32_t count) {
    OrderedSet<ItemType> types{ItemType::None, ItemType::BronzeCoin_03, ItemType::Experience_01};
    for (int32_t number = 1; types.Count() < count; ++number) types.Add(static_cast<ItemType>(number));

    std::vector<VariantConfigItem<ItemType, ItemDefinition>> items;
    ItemType previous = ItemType::None;
    for (const ItemType type : types) {
        const ItemDefinitionSource source{
            .ConfigKey = type, .PoolTag = "BottleItem", .LevelNumber = 1, .Movable = true};
        items.push_back(
            {source.ToConfigData({.Merge = MakeShared<MergeFeatures>(MergeFeatures::AlwaysInto(previous))})});
        previous = type;
    }
    return items;
}

ConfigArchive GenerateArchive(int32_t itemCount) {
    SharedGameConfig config;
    GameConfigBuildReferenceResolvers resolvers(config);
    GameConfigBuilder builder(config, resolvers);
    for (const GameConfigEntryInfo& entry : config.ConfigType().Entries()) {
        if (entry.Name != "Items") builder.AssignEmpty(entry.Name);
    }
    builder.AssignLibraryBuildResult("Items", GenerateItems(itemCount));
    return builder.Finalize(VantTime::Epoch).Baseline;
}

void Import(benchmark::State& state) {
    StartGameLogic();
    const ConfigArchive archive = GenerateArchive(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ImportSharedConfig(archive));
    state.counters["Items"] = ImportSharedConfig(archive)->Items.Count();
}
BENCHMARK(Import)->Name("Config/Import")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace GameLogic
