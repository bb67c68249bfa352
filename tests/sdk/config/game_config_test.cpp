/*
 * Checks a game config as a whole: lookups through aliases and other libraries, the exported
 * bytes, the contents that an import refuses, the declarations of config types, and JSON in both
 * directions. Several tests fill a ZooConfig from small CSV sheets. The import test instead
 * exports an empty zoo, swaps one of its files and sends the result through the factory. Failures
 * are compared by message, because the message says which entry or key was at fault.
 */
#include <gmock/gmock.h>

#include "sdk/config/build/full_game_config.h"
#include "sdk/config/game_config_json.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/bytes.h"
#include "tests/sdk/config/zoo_config.h"
#include "tests/support/model/config_fixtures.h"

namespace Vantor::Zoo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

auto FailsWith(const char* message) {
    return ThrowsMessage<Exception>(StrEq(message));
}

Bytes Exported(const GameConfigBase& config, std::string_view fileName) {
    // The entries are wrapped in an archive only to use its lookup by name; the timestamp plays no
    // part in the returned bytes.
    return ConfigArchive(VantTime(), config.ExportVtcArchiveEntries()).GetEntryByName(fileName).RawBytes();
}

// Imports an empty zoo in which one file has other contents, or is missing.
Shared<ISharedGameConfig> ImportWith(const std::string& fileName, std::optional<Bytes> contents) {
    ZooConfig empty;
    FinishConfig(empty);
    std::vector<ConfigArchiveEntry> files = empty.ExportVtcArchiveEntries();
    // The exported file is removed first, so new contents replace it instead of becoming a second
    // entry of the same name. Without contents the file simply stays missing.
    std::erase_if(files, [&](const ConfigArchiveEntry& file) { return file.Name() == fileName; });
    if (contents) files.push_back(ConfigArchiveEntry::FromBlob(fileName, *contents));
    return GameConfigFactory::Instance().ImportSharedGameConfig(
        PatchedConfigArchive::WithNoPatches({VantTime(), files}));
}

TEST(GameConfigLibrary, AliasesServeReferencesOnly) {
    ZooConfig config;
    BuildConfigFromCsv(config, {{"Pets", "Id\ncat\ndog"}});
    // The first argument is the real key, the second its alias. Of these four only the last
    // remains listed: dog is itself an item and cannot be an alias, eel is no item, and pal is
    // registered twice, where the later target dog replaces cat.
    config.Pets.RegisterAlias(Pet("cat"), Pet("dog"));
    config.Pets.RegisterAlias(Pet("eel"), Pet("slippy"));
    config.Pets.RegisterAlias(Pet("cat"), Pet("pal"));
    config.Pets.RegisterAlias(Pet("dog"), Pet("pal"));

    EXPECT_THAT(config.Pets.GetAliases(), ElementsAre(Pair(Pet("dog"), Pet("pal"))));
    EXPECT_EQ(config.Pets.ResolveAlias(Pet("pal")), Pet("dog"));
    // The lookup asks for AnimalInfo, yet it finds the item in the library of PetInfo, so
    // references to a base type follow aliases too.
    EXPECT_EQ(config.TryResolve<AnimalInfo>(Pet("pal")), &config.Pets[Pet("dog")]);
    EXPECT_EQ(config.TryResolve<PetInfo>(Pet("slippy")), nullptr);
    // Direct access to the library does not follow aliases; it knows only the keys of real items.
    EXPECT_EQ(config.Pets.TryGetValue(Pet("pal")), nullptr);
    EXPECT_THAT([&] { config.Pets[Pet("pal")]; },
                FailsWith("GameConfigLibrary<PetId, PetInfo> does not contain key pal"));
}

TEST(GameConfig, TheFirstLookupThatKnowsAKeyWins) {
    ZooConfig config;
    ZooConfig other;
    BuildConfigFromCsv(config, {{"Pets", "Id\ncat"}});
    BuildConfigFromCsv(other, {{"Pets", "Id\ncat\ndog"}});
    // This adds the pets of other as a further source behind those config already has. Both know
    // cat, and config's own item wins; dog is found only in other, and the pointer returned leads
    // into that config.
    other.Pets.RegisterLookups(config);

    EXPECT_EQ(config.TryResolve<PetInfo>(Pet("cat")), &config.Pets[Pet("cat")]);
    EXPECT_EQ(config.TryResolve<PetInfo>(Pet("dog")), &other.Pets[Pet("dog")]);
}

TEST(GameConfig, EntriesHaveFixedBytes) {
    ZooConfig config;
    BuildConfigFromCsv(config, {{"Languages", "LanguageId,/Aliases\nnew,old"}});

    // Exact bytes are compared because a round trip would not notice a format change made to
    // writer and reader alike. The alias old is absent from the language entry and appears only in
    // the separate alias table.
    EXPECT_EQ(Exported(config, "Languages.vtc"), (Bytes{0x14, 2, 0x0C, 2, 6, 'n', 'e', 'w', 0x0C, 4, 1, 0x11}));
    EXPECT_EQ(Exported(config, "Languages.AliasTable.vtc"),
              (Bytes{0x10, 0x13, 2, 2, 0x0C, 0x0C, 6, 'n', 'e', 'w', 6, 'o', 'l', 'd', 0x11}));
    EXPECT_EQ(Exported(config, "ZooGlobals.vtc"), (Bytes{0x0F, 2, 2, 2, 0, 0x0C, 4, 0, 0x0C, 6, 1, 0x11}));
    EXPECT_EQ(config.DefaultLanguage().LanguageId.Value(), "new");
    EXPECT_EQ(config.TryGetLanguageInfo(nullptr), nullptr);
}

TEST(GameConfigImport, RefusesMissingAndNullContents) {
    // A missing Languages file is tolerated and gives an empty library, whereas Pets is required,
    // as the first case below shows.
    EXPECT_EQ(ImportWith("Languages.vtc", std::nullopt)->Languages.Count(), 0);
    EXPECT_NO_THROW(ImportWith("Pets.AliasTable.vtc", Bytes{0x10, 0x13, 2, 1, 0x11}));

    // An Int32 key has no null, so the Keepers case fails on the repeated key 0, where the similar
    // Pets case fails on a null key.
    const std::tuple<const char*, std::optional<Bytes>, const char*> cases[] = {
        {"Pets.vtc", std::nullopt, "Required ZooConfig entry Pets.vtc is missing from archive!"},
        {"Pets.vtc", Bytes{0x14, 1}, "Imported a null table as GameConfigLibrary<PetId, PetInfo>"},
        {"Pets.vtc", Bytes{0x14, 2, 0x11},
         "Imported an item with ConfigKey==null in GameConfigLibrary<PetId, PetInfo>"},
        {"Keepers.vtc", Bytes{0x14, 4, 0x11, 0x11},
         "Imported an item with non-unique key: 0 in GameConfigLibrary<Int32, KeeperInfo>"},
        {"ZooGlobals.vtc", Bytes{0x0F, 0}, "Imported a null ZooGlobals"},
    };
    for (const auto& [file, contents, message] : cases)
        EXPECT_THAT([&] { ImportWith(file, contents); }, FailsWith(message));
}

struct CageId {
    int32_t Row = 0;
    int32_t Column = 0;

    // Column is left out of the text on purpose of this test: the keys {0, 0} and {0, 1} differ
    // but both print as 0.
    std::string ToString() const { return std::to_string(Row); }
};
VANT_STRUCT(CageId, "Zoo", Member(1, Row), Member(2, Column));

struct CageInfo : IGameConfigData<CageId> {
    CageId ConfigKey;
};
VANT_CLASS(CageInfo, "Zoo", Member(1, ConfigKey));

TEST(GameConfigLibrary, KeysMustHaveDistinctTexts) {
    std::vector<CageInfo> cages(2);
    cages[1].ConfigKey.Column = 1;
    const auto library = GameConfigLibrary<CageId, CageInfo>::FromItems(cages);

    // Lookup compares the keys themselves, so both cages fit into the library. Only the build-time
    // validation looks at their texts and refuses them.
    EXPECT_TRUE(library.ContainsKey({0, 1}));
    EXPECT_THAT([&] { library.BuildTimeValidate(); },
                ThrowsMessage<Exception>(
                    HasSubstr("contains items '0' and '0' whose ToString() produces identical value '0'")));
}

TEST(GameConfigRepository, RefusesAmbiguousDeclarations) {
    const GameConfigTypeInfo& zoo = ZooConfig::StaticConfigType();
    EXPECT_THAT([&] { GameConfigRepository({&zoo, &zoo}); },
                FailsWith("Multiple ISharedGameConfig implementations: ZooConfig and ZooConfig"));

    // This is a copy, so the shared description of ZooConfig stays unchanged. Only Name is
    // altered, and the message still tells the two entries apart as Pets and Keepers.
    GameConfigEntryInfo renamed = zoo.GetEntry("Keepers");
    renamed.Name = "Pets";
    EXPECT_THAT([&] { GameConfigTypeInfo("Twice", zoo.ConfigSide(), nullptr, {zoo.GetEntry("Pets"), renamed}); },
                FailsWith("Multiple entries in Twice with name Pets: Pets and Keepers"));
}

TEST(GameConfigJson, WritesItemsByValueAndReferencesByKey) {
    ZooConfig config;
    // The cat is its own friend, so writing a reference by value would never come to an end. The
    // key is written instead.
    BuildConfigFromCsv(config, {{"Pets", "Id,Friend\ncat,cat"}, {"ZooGlobals", "Mascot,cat"}});

    EXPECT_EQ(
        GameConfigJson::SerializeToString(config),
        R"({"languages":{},"pets":{"cat":{"Id":"cat","Legs":4,"Friend":"cat","Keeper":null,"Meals":null,"Show":null}},)"
        R"("keepers":{},"zooGlobals":{"TicketPrice":0,"Motto":"","Mascot":"cat"}})");
}

TEST(GameConfigJson, PatchesRoundTrip) {
    // The result is compared as text, so the order of entries, items and members has to survive
    // reading as well as their values.
    const std::string json = R"({"entryPatches":{"Keepers":{"replacedItems":{"7":{"ConfigKey":7,"Favourite":"cat"}},)"
                             R"("appendedItems":{"8":{"ConfigKey":8,"Favourite":null}}},)"
                             R"("ZooGlobals":{"replacedMembers":{"Motto":"Hi","TicketPrice":3}}}})";
    JsonReader reader(json);
    // The reader has to be moved onto the first token before ReadPatch takes over.
    reader.MustRead();
    EXPECT_EQ(GameConfigJson::SerializeToString(GameConfigJson::ReadPatch(reader, ZooConfig::StaticConfigType())),
              json);
}

TEST(GameConfigJson, ReadsALibraryFromAnArray) {
    const auto parse = [](std::string_view json) {
        // The name pets.json opens no file; the content is passed in, and the name appears in the
        // error message below.
        return GameConfigJson::ParseJsonLibrary<PetInfo>("pets.json", AsBytes(json));
    };
    EXPECT_EQ(parse(R"([{"Id":"cat"},{"Id":"hen","Legs":2}])")[Pet("hen")].Legs, 2);
    EXPECT_THAT([&] { parse("[null]"); },
                FailsWith("Imported a null item in GameConfigLibrary<PetId, PetInfo> (file pets.json)"));
}

} // namespace
} // namespace Vantor::Zoo
