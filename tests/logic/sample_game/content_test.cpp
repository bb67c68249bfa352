// What the code takes for granted about the sample game's sheets, texts and pictures.
#include <gmock/gmock.h>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/build/game_content.h"
#include "logic/config/build/quillory_game_config_build.h"
#include "logic/config/game_feature_id.h"
#include "logic/config/shared_globals.h"
#include "logic/events/boards/board_info.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/config/build/full_game_config.h"
#include "sdk/core/files/file_system.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/logic/sample_game.h"

namespace GameLogic {
namespace {

using ContentTest = SampleGameTest;

/// "GardenTools_03" gives "garden_tools_03".
std::string SnakeCase(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // The first letter gets no underscore in front. Digits and existing underscores pass
        // through unchanged.
        if (std::isupper(letter) && !words.empty()) words += '_';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

TEST_F(ContentTest, EverySheetIsBuiltAndEveryLibraryHasRows) {
    std::vector<std::string> files;
    for (const std::string& name : QuilloryGameConfigBuild::SheetNames()) files.push_back(name + ".csv");
    // The counts here and below are fixed on purpose of the check: adding a sheet or a config
    // entry means raising them too.
    EXPECT_EQ(files.size(), 59);
    // The match is exact in both directions, so a stray file in the folder fails as surely as a
    // missing sheet.
    EXPECT_THAT(FileSystem::Current().ListFiles(VELLMOOR_SOURCE_DIR "/content/sheets"),
                testing::UnorderedElementsAreArray(files));

    const auto& entries = Config().ConfigType().Entries();
    EXPECT_EQ(entries.size(), 41);
    for (const GameConfigEntryInfo& entry : entries) {
        // Not every entry is a library. The cast gives null for the others, which have no rows to
        // count and pass.
        const auto* library = dynamic_cast<const GameConfigLibraryBase*>(&entry.In(Config()));
        EXPECT_TRUE(!library || library->Count() > 0) << entry.Name;
    }
}

TEST_F(ContentTest, EveryFeatureHasARowAndEveryLevelEnoughDailyTasks) {
    for (const GameFeatureId feature : EnumValues<GameFeatureId>()) {
        // Comparing the two truth values checks both sides: each real feature has a row, and None
        // has none.
        EXPECT_EQ(Config().GameFeatures.ContainsKey(feature), feature != GameFeatureId::None) << ToString(feature);
    }
    for (const int32_t level : Config().PlayerLevels.Keys()) {
        const auto fits = [&](const DailyTaskDefinition& task) { return task.FitsLevel(level); };
        // The predicate captures the level by reference and is used within the same pass of the
        // loop.
        EXPECT_GE(std::ranges::count_if(Config().DailyTasks.Values(), fits), 5) << "level " << level;
    }
}

TEST_F(ContentTest, TheBoardsHoldOnlyDefinedItems) {
    // An unknown one would silently leave its cell empty.
    for (const BoardInfo& board : Config().Boards.Values()) {
        for (const BoardCell cell : *board.BoardLayout) {
            EXPECT_TRUE(Config().Items.ContainsKey(cell.ItemType)) << ToString(cell.ItemType);
        }
    }
}

TEST_F(ContentTest, EveryItemHasItsPictureAndEveryItemAndHotspotItsTexts) {
    // The keys are gathered once from hotspots and items, then looked up in each language, so a
    // missing text is reported with its key and language.
    std::vector<std::string> keys;
    for (const HotspotId id : Config().HotspotDefinitions.Keys()) keys.push_back("HotspotDescription_" + ToString(id));
    for (const auto& [type, item] : Config().Items) {
        if (type == ItemType::None) continue;
        const std::string name = ToString(type);
        EXPECT_TRUE(
            FileSystem::Current().FileExists(VELLMOOR_SOURCE_DIR "/content/art/items/" + SnakeCase(name) + ".svg"))
            << name;

        // The name is cut at its first underscore and the level comes from the definition, not
        // from the digits: Lamp_01 with level number 1 gives Item_Lamp1.
        const std::string key = Format("Item_{0}{1}", name.substr(0, name.find('_')), item.LevelNumber);
        keys.insert(keys.end(), {key, key + "_Description", "ItemCategory_" + item.PoolTag});
        // Only items that can be collected need the short text as well.
        if (item.CollectableFeatures->Collectable) keys.push_back(key + "_ShortDescription");
    }

    const auto languages = ConfigArchive::FromDirectory(JoinPath(ContentDirectory(), GameContent::LocalizationsFolder));
    // Stops here if a language is absent from the archive. Otherwise the loop below would skip it,
    // and with an empty archive it would pass without checking anything.
    ASSERT_EQ(languages.Entries().size(), Config().Languages.Count());
    for (const ConfigArchiveEntry& entry : languages.Entries()) {
        const auto texts = LocalizationLanguage::ImportBinary(entry.Uncompress()).Translations;
        for (const std::string& key : keys) {
            EXPECT_TRUE(texts.ContainsKey(TranslationId::FromString(key))) << key << " in " << entry.Name();
        }
    }
}

TEST_F(ContentTest, AVariantChangesOnlyWhatItsRowsName) {
    const FullGameConfig baseline = FullGameConfig::BaselineFromArchive(FullArchive());
    // The patch is worked out against the unpatched configs, so the baseline has to be loaded
    // first.
    const FullGameConfigPatchEnvelope patch =
        FullGameConfigPatch::ForExperimentVariant(FullArchive(), ExperimentVariantPair::Parse("Generosity/Plenty"),
                                                  *baseline.SharedConfig, *baseline.ServerConfig)
            .SerializeToEnvelope();
    // The patch is passed as a pointer and a count of one. Sharing the config keeps it alive after
    // the temporary full config is gone.
    const auto variant =
        FullGameConfig::FromArchiveAndPatches(FullArchive(), {&patch, 1}).SharedConfig.ShareAs<SharedGameConfig>();

    const ItemDefinition& usual = Config().Items[ItemType::GardenToolBarrel_04];
    const ItemDefinition& faster = variant->Items[ItemType::GardenToolBarrel_04];
    EXPECT_LT(faster.ActivationFeatures->ActivationCycle->GetCycleDelay(),
              usual.ActivationFeatures->ActivationCycle->GetCycleDelay());
    // The variant shortens the cycle delay of this item; the pool tag and the merge features must
    // come through the patch untouched.
    EXPECT_EQ(faster.PoolTag, usual.PoolTag);
    EXPECT_TRUE(faster.MergeFeatures->Mergeable());
    EXPECT_LT(variant->SharedGlobals->EnergyUnitRestoreDuration, Config().SharedGlobals->EnergyUnitRestoreDuration);
    EXPECT_EQ(variant->SharedGlobals->StartupActions->size(), 1);
}

} // namespace
} // namespace GameLogic
