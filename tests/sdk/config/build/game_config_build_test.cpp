/*
 * Builds the sample zoo's sheets into archives and reads them back. CSV rows become baseline items
 * and variant patches, which are packed into a full archive with the shared one nested inside, and
 * then imported with a chosen list of variants. Tests with a parent archive rebuild some entries
 * and take the rest over. Faulty sheets must end the build with an exact message, so wording and
 * cell positions are part of what is checked. The fixture at the end drives the builder directly,
 * without the surrounding build.
 */
#include <gmock/gmock.h>

#include "sdk/config/build/full_game_config.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/collections/sequences.h"
#include "tests/sdk/config/zoo_config.h"
#include "tests/support/sdk/captured_log.h"

namespace Vantor::Zoo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::vector<std::string> EntryNames(const ConfigArchive& archive) {
    return archive.GetFileHashes().Keys().ToVector();
}

ConfigArchive SharedPart(const ConfigArchive& fullArchive) {
    return ReadNestedArchive(fullArchive, FullArchiveEntry::SharedArchive);
}

TEST(GameConfigBuild, PacksBothSidesAndEveryVariantReproducibly) {
    const ConfigArchive archive = BuildZoo(SampleSheets());

    // Size also has a variant Same, which changes nothing and so gets no patch entry.
    EXPECT_THAT(EntryNames(archive), ElementsAre("_metadata", "Server.vta", "Shared.vta", "SharedPatch.Legs.Three.vtp",
                                                 "SharedPatch.Size.Big.vtp"));
    EXPECT_THAT(EntryNames(SharedPart(archive)),
                ElementsAre("Keepers.vtc", "Languages.vtc", "Pets.AliasTable.vtc", "Pets.vtc", "ZooGlobals.vtc"));
    // The version derives from entry names and hashes, so equal versions mean that the contents
    // were packed alike; editing the Keepers sheet is enough to change it.
    EXPECT_EQ(BuildZoo(SampleSheets()).Version(), archive.Version());

    Sheets edited = SampleSheets();
    edited["Keepers"] = "/Variant,Badge,Likes\n,7,cat\nSize/Big,9,gnu";
    EXPECT_NE(BuildZoo(edited).Version(), archive.Version());
}

TEST(GameConfigBuild, TheBaselineComesBackWithAliasesAndCirclesResolved) {
    const ConfigArchive archive = ConfigArchive::FromBytes(BuildZoo(SampleSheets()).ToBytes());
    const auto config = ImportZoo(archive);
    const PetInfo& cat = config->Pets[Pet("cat")];

    // A config carries the version of the shared part it was read from, not that of the full
    // archive around it.
    EXPECT_EQ(config->ArchiveVersion(), SharedPart(archive).Version());
    EXPECT_THAT(ToVector(config->Pets.Keys()), ElementsAre(Pet("cat"), Pet("dog")));
    EXPECT_EQ(cat.Legs, 4);
    // Compares addresses: the circle must lead back to the library's own cat, not to an equal
    // copy.
    EXPECT_EQ(&*cat.Friend->Friend, &cat);
    EXPECT_EQ(cat.KeepersFavourite, Pet("dog"));
    EXPECT_EQ(config->TryResolve<PetInfo>(Pet("puss")), &cat);
    EXPECT_EQ(&*config->Globals->Mascot, &cat);
    EXPECT_EQ(config->Globals->TicketPrice, 10);
}

TEST(GameConfigBuild, VariantsReplaceInPlaceAppendAndApplyInOrder) {
    const ConfigArchive archive = ConfigArchive::FromBytes(BuildZoo(SampleSheets()).ToBytes());
    const auto config = ImportZoo(archive, {"Legs/Three", "Size/Big"});
    const PetInfo& cat = config->Pets[Pet("cat")];
    const PetInfo& yak = config->Pets[Pet("yak")];

    // Replaced items keep their place; new ones are appended after the baseline, yak before gnu.
    EXPECT_THAT(ToVector(config->Pets.Keys()), ElementsAre(Pet("cat"), Pet("dog"), Pet("yak"), Pet("gnu")));
    EXPECT_EQ(cat.Legs, 8);
    EXPECT_EQ(&*cat.Friend->Friend, &cat);
    EXPECT_EQ(config->TryResolve<PetInfo>(Pet("puss")), &cat);
    EXPECT_EQ(&*yak.Friend->Friend, &yak);
    EXPECT_EQ(yak.KeepersFavourite, Pet("gnu"));
    EXPECT_EQ(&*config->Globals->Mascot, &yak);
    EXPECT_EQ(config->Globals->TicketPrice, 25);
    EXPECT_EQ(config->Globals->Motto, "Small, and friendly");

    // The later variant wins: Legs/Three gives cat 3 legs and Size/Big gives it 8, so swapping the
    // list swaps the outcome.
    EXPECT_EQ(ImportZoo(archive, {"Size/Big", "Legs/Three"})->Pets[Pet("cat")].Legs, 3);
}

TEST(GameConfigBuild, TheFullConfigAttachesEachVariantsPatch) {
    const FullGameConfig full = FullGameConfig::BaselineFromArchive(BuildZoo(SampleSheets()));
    const auto& variants = *full.ServerConfig->PlayerExperiments[PlayerExperimentId::FromString("Size")].Variants;
    const auto patchedEntries = [&](const char* variant) {
        const FullGameConfigPatch& patch = *variants[ExperimentVariantId::FromString(variant)].ConfigPatch;
        return patch.SharedConfigPatch.EnumerateEntryPatches().Keys().ToVector();
    };

    // Big patches three entries and Same none, yet Same keeps its place and its analytics id in
    // the experiment.
    EXPECT_THAT(patchedEntries("Big"), ElementsAre("Pets", "Keepers", "ZooGlobals"));
    EXPECT_THAT(patchedEntries("Same"), ElementsAre());
    EXPECT_EQ(variants[ExperimentVariantId::FromString("Same")].AnalyticsId, "ss");
    EXPECT_EQ(full.MetaData->ParentConfigHash, ContentHash::None);
    EXPECT_TRUE(full.MetaData->BuildParams.As<DefaultGameConfigBuildParameters>());
}

TEST(GameConfigBuild, WithAParentOnlyTheRebuiltEntriesChange) {
    const ConfigArchive parent = BuildZoo(SampleSheets());
    const ConfigArchive child = BuildZoo({{"ZooGlobals", "TicketPrice,12\nMascot,dog"}}, parent);

    auto expectedHashes = SharedPart(parent).GetFileHashes();
    // Takes the new hash from the child itself, so the comparison is about the other entries: they
    // must be exactly the parent's.
    expectedHashes.AddOrReplace("ZooGlobals.vtc", SharedPart(child).GetEntryByName("ZooGlobals.vtc").Hash());
    EXPECT_EQ(SharedPart(child).GetFileHashes(), expectedHashes);
    EXPECT_EQ(FullGameConfig::MetaDataOnly(child).MetaData->ParentConfigHash, parent.Version());

    const auto big = ImportZoo(child, {"Size/Big"});
    // The patch for Pets is carried over from the parent, hence 8 legs. The one for ZooGlobals
    // goes with the rebuilt entry: the price stays at the new 12 instead of Size/Big's 25.
    EXPECT_EQ(big->Pets[Pet("cat")].Legs, 8);
    EXPECT_EQ(big->Globals->TicketPrice, 12);
}

TEST(GameConfigBuild, ARebuiltLibraryTakesTheParentsPlaceAndLosesItsOldAliases) {
    const ConfigArchive parent = BuildZoo(SampleSheets());
    // The variant patches kept from the parent refer to yak and gnu, so a rebuilt Pets sheet still
    // has to add them under Size/Big.
    const std::string variantRows = "Size/Big,yak\nSize/Big,gnu";
    const ConfigArchive child = BuildZoo({{"Pets", "/Variant,Id,Legs\n,dog,5\n,cat,6\n" + variantRows}}, parent);

    // The new sheet has no /Aliases column, and the parent's alias table is not carried over
    // alongside the new library.
    EXPECT_FALSE(SharedPart(child).ContainsEntryWithName("Pets.AliasTable.vtc"));
    // Mascot comes from the parent, yet resolves to the child's cat with 6 legs. Dropping dog in
    // the next build breaks a reference in an entry kept from the parent.
    EXPECT_EQ(ImportZoo(child)->Globals->Mascot->Legs, 6);
    EXPECT_THAT([&] { BuildZoo({{"Pets", "/Variant,Id\n,cat\n" + variantRows}}, parent); },
                ThrowsMessage<Exception>(StrEq("Failed to resolve config data reference to 'dog' of type AnimalInfo")));
}

TEST(GameConfigBuild, FaultySheetsEndTheBuild) {
    // Takes up rows 1 to 3, so a row added after it is row 4 and its Id lies in B4. A row that
    // names a variant but leaves Id empty belongs to the item above, cat: the second of two such
    // Size/Big rows is the duplicate, in B5.
    const std::string head = "/Variant,Id,/Aliases,Friend\n,dog\n,cat,puss\n";
    // A blank row is not skipped in Pets but counts as an item without a key, and an unknown
    // reference in a variant row fails the build just as one in the baseline does.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Pets", head + ",dog",
         "Imported an item with non-unique key: dog in GameConfigLibrary<PetId, PetInfo> (sheet Pets, cell B4)"},
        {"Pets", head + "\n,eel",
         "Imported an item with ConfigKey==null in GameConfigLibrary<PetId, PetInfo> (sheet Pets, row 4)"},
        {"Pets", head + "Size/Big,yak\n,eel",
         "Newly-added config variant items must occur after all other config items in the sheet. yak (added by variant "
         "Size/Big) appears before eel (present in baseline). (sheet Pets, cell B4)"},
        {"Pets", head + "Size/Big,yak\nLegs/Three,cat",
         "Newly-added config variant items must occur after all other config items in the sheet. yak (added by variant "
         "Size/Big) appears before cat (replaced by variant Legs/Three). (sheet Pets, cell B4)"},
        {"Pets", head + "Size,yak",
         "Invalid experiment variant id 'Size' . Expected two slash-separated parts. (sheet Pets, cell A4)"},
        {"Pets", head + "Size/Big\nSize/Big", "Duplicate key cat (sheet Pets, cell B5)"},
        {"Pets", head + "Size/Tiny",
         "Shared Game Config entry Pets has patch for variant 'Size/Tiny' which hasn't been configured in the "
         "PlayerExperiments configuration"},
        {"Pets", head + ",eel,,ghost",
         "Failed to resolve config data reference to 'ghost' of type PetInfo (sheet Pets, cell D4)"},
        {"Pets", head + "Legs/Three,,,ghost",
         "Failed to resolve config data reference to 'ghost' of type PetInfo (sheet Pets, cell D4)"},
        {"Pets", head + ",eel,\"a,b\"", "Pets item eel has the aliases a and b, but an archive holds one per item"},
        {"Keepers", "Badge,Likes\n7,", "VantRef<AnimalInfo>: cannot have null key (sheet Keepers, row 2)"},
        {"ZooGlobals", "Motto,a\nMotto,b",
         "Member ZooGlobals.Motto specified multiple times (sheet ZooGlobals, row 2)"},
        {"ZooGlobals", "/Variant\n,Motto,a\nSize/Big,,b\nSize/Big,,c", "Duplicate key Motto (sheet ZooGlobals, row 4)"},
        {"ZooGlobals", "/Variant\n,Motto,a\nSize/Big,,b\nSize/Big,,c\n,Motto,d",
         "Member ZooGlobals.Motto specified multiple times (sheet ZooGlobals, row 5)"},
        {"ZooGlobals", "/Variant\n,Motto,a\nSize,,b\n,Motto,d",
         "Member ZooGlobals.Motto specified multiple times (sheet ZooGlobals, row 4)"},
        {"Visitors", "Id", "Config entry 'Visitors' is not a registered GameConfigEntry"},
        {"PlayerExperiments", "ExperimentId\nLegs",
         "Experiment Legs: both VariantId and VariantAnalyticsId must be given"},
        {"PlayerExperiments", "ExperimentId,[VariantId],[VariantAnalyticsId]\nLegs,A",
         "Experiment Legs: VariantId and VariantAnalyticsId should have the same amount of entries"},
        {"PlayerExperiments", "ExperimentId,[VariantId],[VariantId],VariantAnalyticsId\nLegs,,B,\"a,b\"",
         "Experiment Legs: elements in VariantId cannot be null or empty; has null or empty at index 0"},
        {"PlayerExperiments", "ExperimentId,VariantId,VariantAnalyticsId\nLegs,\"A,A\",\"a,b\"",
         "Experiment Legs: variant id A specified multiple times"},
    };
    for (const auto& [name, csv, message] : cases) {
        Sheets sheets = SampleSheets();
        if (name == std::string_view("Pets")) {
            // Their variants refer to pets that the faulty sheets lack.
            sheets["Keepers"] = "Badge,Likes\n7,dog";
            sheets["ZooGlobals"] = "TicketPrice,10";
        }
        sheets[name] = csv;
        EXPECT_THAT([&] { BuildZoo(sheets); }, ThrowsMessage<Exception>(StrEq(message)));
    }

    Sheets incomplete = SampleSheets();
    // With the sheet left out altogether, no parse error can occur; the import notices that the
    // entry is still null.
    incomplete.erase("Keepers");
    EXPECT_THAT([&] { BuildZoo(incomplete); },
                ThrowsMessage<Exception>(StrEq("ZooConfig entry Keepers is null after config import.")));
}

TEST(GameConfigBuild, DebugPrintsShowWhatWasParsedAndPacked) {
    const CapturedLog log;
    BuildZoo(SampleSheets(), std::nullopt, /*debugPrints=*/true);

    for (const char* text :
         {"Items in Pets:\n  #0: PetInfo", "Items transformed from Keepers:\n  #0: KeeperInfo",
          "  #1 (Size/Big): TicketPrice = 25\n", "Server config entries (1):\n  PlayerExperiments.vtc ("}) {
        EXPECT_TRUE(log.Contains(text)) << text;
    }
}

TEST(GameConfigBuild, AnIncrementalBuildNeedsAParent) {
    struct Incremental : GameConfigBuildParameters {
        bool IsIncremental() const override { return true; }
    };
    const auto build = StaticFullGameConfigBuilder::BuildArchiveAsync(
        VantTime(), MakeShared<CsvFolderBuilderServices>(""), {}, std::nullopt, MakeShared<Incremental>());
    // BuildArchiveAsync itself returns normally; the error is kept in the task and thrown by
    // Result.
    EXPECT_THAT([&] { build.Result(); }, ThrowsMessage<ArgumentException>(
                                             StrEq("Incremental config build cannot be done without a parent config")));
}

TEST(GameConfigBuild, ASharedOnlyBuildHasNoServerAndIsNotFinalized) {
    struct PetsOnly : GameConfigBuildTemplate<ZooConfig, ZooServerConfig> {
        Task<> Build(GameConfigBuilder& shared, GameConfigBuilder* server, const DefaultGameConfigBuildParameters&,
                     const IGameConfigDataResolver& resolver) override {
            EXPECT_EQ(server, nullptr);
            // Names a friend that no pet provides. A full build ends with an error on such a
            // reference; this path does not finalize, and so leaves it unresolved for the check
            // below.
            shared.BuildGameConfigEntry("Pets", SpreadsheetContent("Pets", {{"Id", "Friend"}, {"cat", "ghost"}}));
            // The resolver finds the entry as soon as it is built, before Build has returned.
            EXPECT_NE(resolver.TryResolve<PetInfo>(Pet("cat")), nullptr);
            co_return;
        }
    } build;
    build.BuilderServices = MakeShared<CsvFolderBuilderServices>("");

    const Shared<ZooConfig> config = build.BuildSharedAsync().Result();
    EXPECT_FALSE(config->Pets[Pet("cat")].Friend.IsResolved());
}

class GameConfigBuilderTest : public testing::Test {
protected:
    static SpreadsheetContent Sheet(std::string_view csv) {
        return GameConfigHelper::ParseCsvToSpreadsheet("Sheet", csv);
    }

    // The order of these members matters: the resolvers are made from the config and the builder
    // from both, so the config must be built first and destroyed last.
    ZooConfig _config;
    GameConfigBuildReferenceResolvers _resolvers{_config};
    GameConfigBuilder _builder{_config, _resolvers};
};

TEST_F(GameConfigBuilderTest, AnEntryIsAssignedOnce) {
    // Assigning an empty library counts as building the entry, so a sheet for it afterwards is
    // refused.
    _builder.AssignEmpty("Pets");
    EXPECT_THAT(
        [&] { _builder.BuildGameConfigEntry("Pets", Sheet("Id")); },
        ThrowsMessage<Exception>(StrEq("Pets config is being built, but it was already built during this config "
                                       "build. This is probably a mistake.")));
    EXPECT_THAT([&] { _builder.AssignEmpty("Cages"); },
                ThrowsMessage<Exception>(StrEq("ZooConfig contains no entry named Cages")));
}

TEST_F(GameConfigBuilderTest, EachVariantSeesItsOwnItemsBeforeTheBaselines) {
    // The E/A row has no Id and so patches cat, the row above, to 3 legs. For dog the variant has
    // nothing, and the alias rex leads to the baseline item itself.
    _builder.AssignLibraryBuildResult("Pets", _builder.ParseLibrarySheetItems<PetId, PetInfo>(
                                                  Sheet("/Variant,Id,/Aliases,Legs\n,dog,rex\n,cat\nE/A,,,3")));

    const IGameConfigDataResolver& variant = _resolvers.OfVariant(ExperimentVariantPair::Parse("E/A"));
    EXPECT_EQ(variant.TryResolve<PetInfo>(Pet("cat"))->Legs, 3);
    EXPECT_EQ(variant.TryResolve<PetInfo>(Pet("rex")), &_config.Pets[Pet("dog")]);
    // E/B appears nowhere in the sheet, so the lookup falls through to the baseline cat. The sheet
    // gives it no legs; 4 is the default.
    EXPECT_EQ(_resolvers.OfVariant(ExperimentVariantPair::Parse("E/B")).TryResolve<PetInfo>(Pet("cat"))->Legs, 4);
}

TEST_F(GameConfigBuilderTest, PacksPlainFilesCustomEntriesAndWhatOnlyTheParentHas) {
    const auto bytes = [](std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    _builder.AssignBaselineConfigEntryBuildResult("Pets", _builder.ParseCsvLibrary<PetInfo>("pets", bytes("Id\ncat")));
    _builder.AssignBaselineConfigEntryBuildResult(
        "ZooGlobals", _builder.ParseCsvKeyValueStructure<ZooGlobals>("zoo", bytes("Mascot,cat")));
    _builder.AssignEmpty("Keepers");
    _builder.AddCustomArchiveEntry(ConfigArchiveEntry::FromBlob("map.png", {1}));
    const ConfigArchive parent(
        VantTime(), {ConfigArchiveEntry::FromBlob("map.png", {2}), ConfigArchiveEntry::FromBlob("old.png", {3})});

    // Both sides have map.png: the builder's own {1} beats the parent's {2}, whereas old.png
    // exists just in the parent and is carried over. Finalize also resolves references, so the
    // mascot now points into the library.
    const ConfigArchive archive = _builder.Finalize(VantTime(), &parent).Baseline;
    EXPECT_EQ(&*_config.Globals->Mascot, &_config.Pets[Pet("cat")]);
    EXPECT_THAT(archive.GetEntryByName("map.png").RawBytes(), ElementsAre(1));
    EXPECT_THAT(archive.GetEntryByName("old.png").RawBytes(), ElementsAre(3));
}

} // namespace
} // namespace Vantor::Zoo
