#include "tests/sdk/config/zoo_config.h"

#include <gtest/gtest.h>

#include "sdk/config/build/full_game_config.h"
#include "sdk/config/cells/config_parser.h"
#include "sdk/config/config_registration.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/sdk/memory_file_system.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor::Zoo {

VANT_ABSTRACT(AnimalInfo, "Zoo",
    Member(1, Id));

VANT_CLASS(PetInfo, "Zoo",
    Base(AnimalInfo),
    TypeCode(1),
    Member(2, Legs),
    Member(3, Friend),
    Member(4, Keeper),
    Member(5, Meals),
    Member(6, Show));

VANT_CLASS(KeeperInfo, "Zoo",
    Member(1, ConfigKey),
    Member(2, Favourite));

VANT_RECORD(KeeperSource, "Zoo",
    Field(Badge),
    Field(Likes));

VANT_CLASS(ZooGlobals, "Zoo",
    Member(1, TicketPrice),
    Member(2, Motto),
    Member(3, Mascot));

VANT_GAME_CONFIG(ZooConfig,
    Entry(Languages, .RequireArchiveEntry = false),
    Entry(Pets),
    Entry(Keepers),
    Entry(Globals, .EntryName = "ZooGlobals"));

VANT_GAME_CONFIG(ZooServerConfig,
    Entry(PlayerExperiments));

namespace {

class ZooBuild final : public GameConfigBuildTemplate<ZooConfig, ZooServerConfig> {
    Task<> Build(GameConfigBuilder& shared, GameConfigBuilder* server, const DefaultGameConfigBuildParameters&,
                 const IGameConfigDataResolver&) override {
        std::vector<std::string> names;
        for (const std::string& file : FileSystem::Current().ListFiles("/sheets")) {
            names.push_back(file.substr(0, file.find('.')));
        }

        const SheetsByName sheets = co_await BuilderServices->BatchFetchGoogleSheetsAsync(names);
        for (const auto& [name, sheet] : sheets) {
            if (name == "Keepers") {
                shared.BuildGameConfigLibraryWithTransform<KeeperSource>(name, sheet, &KeeperSource::ToConfigData);
            } else {
                (name == "PlayerExperiments" ? *server : shared).BuildGameConfigEntry(name, sheet);
            }
        }
    }
};

void RegisterZooTypes(TypeList& types) {
    GameConfigRepository::InitializeSingleton({&ZooConfig::StaticConfigType(), &ZooServerConfig::StaticConfigType()});
    RegisterConfigTypes(types);
    GameConfigRepository::Instance().AddSerializableTypes(types);
}
VANT_USE_TYPES(RegisterZooTypes);

class ZooEnvironment : public testing::Environment {
    void SetUp() override {
        Integrations integrations;
        AddConfigIntegrations(integrations);
        IntegrationRegistry::Init(integrations.Add<ZooBuild>("ZooBuild"));
        ConfigParser::Initialize();
    }
};
[[maybe_unused]] const auto* const environment = testing::AddGlobalTestEnvironment(new ZooEnvironment);

} // namespace

void PetInfo::PostLoad() {
    if (Keeper) KeepersFavourite = Keeper->Favourite->Id;
}

KeeperInfo KeeperSource::ToConfigData() const {
    KeeperInfo keeper;
    keeper.ConfigKey = Badge;
    keeper.Favourite = VantRef<AnimalInfo>::FromKey(Likes);
    return keeper;
}

Sheets SampleSheets() {
    return {
        {"Pets",
         "/Variant,Id,/Aliases,Legs,Friend,Keeper\n"
         ",cat,puss,,dog,7\n"
         "Legs/Three,,,3\n"
         "Size/Big,,,8\n"
         ",dog,,,puss\n"
         "Size/Big,yak,,,gnu,9\n"
         "Size/Big,gnu,,,yak\n"},
        {"Keepers",
         "/Variant,Badge,Likes\n"
         ",7,dog\n"
         "Size/Big,9,gnu\n"},
        {"ZooGlobals",
         "/Variant\n"
         ",TicketPrice,10\n"
         "Size/Big,,25\n"
         ",Motto,\"Small, and friendly\"\n"
         ",Mascot,puss\n"
         "Size/Big,,yak\n"},
        {"PlayerExperiments",
         "ExperimentId,[VariantId],[VariantAnalyticsId],[VariantId],[VariantAnalyticsId]\n"
         "Legs,Three,l3\n"
         "Size,Big,sb,Same,ss\n"},
    };
}

ConfigArchive BuildZoo(Sheets sheets, std::optional<ConfigArchive> parent, bool debugPrints) {
    MemoryFileSystem files;
    files.CreateDirectory("/sheets");
    for (const auto& [name, csv] : sheets) files.WriteAllText("/sheets/" + name + ".csv", csv);

    const auto services = MakeShared<CsvFolderBuilderServices>("/sheets");
    services->EnableDebugPrints = debugPrints;
    return StaticFullGameConfigBuilder::BuildArchiveAsync(VantTime(), services, {}, std::move(parent)).Result();
}

Shared<const ZooConfig> ImportZoo(const ConfigArchive& fullArchive, std::vector<std::string> variants) {
    std::vector<GameConfigPatchEnvelope> envelopes;
    for (const std::string& variant : variants) {
        const std::string entryName = FullArchiveEntry::SharedPatch(ExperimentVariantPair::Parse(variant));
        envelopes.push_back(GameConfigPatchEnvelope::Deserialize(fullArchive.GetEntryByName(entryName).Uncompress()));
    }
    const PatchedConfigArchive archive(ReadNestedArchive(fullArchive, FullArchiveEntry::SharedArchive), envelopes);
    return GameConfigFactory::Instance().ImportSharedGameConfig(archive).ShareAs<const ZooConfig>();
}

} // namespace Vantor::Zoo
