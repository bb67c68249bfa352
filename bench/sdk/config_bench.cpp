// Building and importing a library whose rows refer to each other; both must take time in proportion to the rows.

#include <benchmark/benchmark.h>

#include "sdk/config/build/game_config_builder.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/import/patched_config_archive.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_STRING_ID(LinkId);

// A row that points at another row of its own library, so that building and importing have a
// reference to resolve for each row.
struct LinkInfo : IGameConfigData<LinkId> {
    LinkId ConfigKey;
    std::string Title;
    VantDuration Delay;
    std::vector<int32_t> Weights;
    VantRef<LinkInfo> Next;
};
VANT_DECLARE(LinkInfo);
VANT_CLASS(LinkInfo, "Bench",
    Member(1, ConfigKey),
    Member(2, Title),
    Member(3, Delay),
    Member(4, Weights),
    Member(5, Next));

class ChainConfig : public GameConfigBase {
public:
    VANT_DECLARE_GAME_CONFIG(ChainConfig);

    GameConfigLibrary<LinkId, LinkInfo> Links;
};
VANT_GAME_CONFIG(ChainConfig,
    Entry(Links));

VANT_USE_TYPES([](TypeList& types) { ChainConfig::StaticConfigType().AddSerializableTypes(types); });

// Each row names the next one and the last wraps round to the first: of three rows, Link2 refers
// to Link0. So no reference is left without a target.
std::string ChainCsv(int64_t rows) {
    // The repeated column holds the elements of one list: row 5 has the weights 5 and 7.
    std::string csv = "ConfigKey,Title,Delay,[Weights],[Weights],Next\n";
    for (int64_t row = 0; row < rows; ++row)
        csv += Format("Link{0},Link number {0},1h 30m,{0},7,Link{1}\n", row, (row + 1) % rows);
    return csv;
}

ConfigArchive BuildChain(std::string_view csv) {
    ChainConfig config;
    GameConfigBuildReferenceResolvers resolvers(config);
    GameConfigBuilder builder(config, resolvers);
    builder.BuildGameConfigEntry("Links", GameConfigHelper::ParseCsvToSpreadsheet("Links", csv));
    return builder.Finalize(VantTime()).Baseline;
}

void ConfigBuild(benchmark::State& state) {
    InitializeTestTypes();
    const std::string csv = ChainCsv(state.range(0));
    // The text is made before the loop, so the time covers parsing the sheet, building the library
    // and finalizing the archive.
    for (auto _ : state) benchmark::DoNotOptimize(BuildChain(csv));
    // Counts rows, not archives. If the time grows in proportion to the rows, the rate stays about
    // level from 1024 to 16384.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ConfigBuild)->RangeMultiplier(4)->Range(1024, 16384)->Unit(benchmark::kMillisecond);

void ConfigImport(benchmark::State& state) {
    InitializeTestTypes();
    const std::vector<uint8_t> bytes = BuildChain(ChainCsv(state.range(0))).ToBytes();
    // Decodes the bytes again and imports into a new config each time, so nothing resolved by one
    // iteration helps the next.
    for (auto _ : state) ChainConfig().Import(PatchedConfigArchive::WithNoPatches(ConfigArchive::FromBytes(bytes)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ConfigImport)->RangeMultiplier(4)->Range(1024, 16384)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
