/*
 * Turns a partly filled config into a usable one, and feeds CSV sheets through the SDK's builder
 * before doing so.
 */
#include "tests/support/model/config_fixtures.h"

#include "sdk/config/build/game_config_builder.h"
#include "sdk/config/sheets/game_config_helper.h"

namespace Vantor {

void FinishConfig(GameConfigBase& config) {
    for (const GameConfigEntryInfo& entry : config.ConfigType().Entries()) {
        // Skips assigned entries, which keeps what the test put there. It has to come before
        // `OnImported`, which then meets no unassigned entry.
        if (!entry.In(config).IsAssigned()) entry.In(config).Swap(*entry.Type->CreateEmpty());
    }
    config.OnImported();
}

void BuildConfigFromCsv(GameConfigBase& config,
                        std::initializer_list<std::pair<std::string, std::string_view>> sheets) {
    GameConfigBuildReferenceResolvers resolvers(config);
    GameConfigBuilder builder(config, resolvers);
    for (const auto& [name, csv] : sheets) {
        builder.BuildGameConfigEntry(name, GameConfigHelper::ParseCsvToSpreadsheet(name, csv));
    }
    FinishConfig(config);
}

} // namespace Vantor
