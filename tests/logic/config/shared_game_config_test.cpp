/*
 * Checks the lookups and the archive round trip of the shared config, the gating of features and
 * the version suggestion. The fixture tests fill the libraries of Config() directly and then read
 * through its lookups, or through FinishedConfig() for an export or a resolved reference. Features
 * are judged together with the fixture's player, while the version test needs no game at all.
 */
#include "logic/config/shared_game_config.h"

#include <gmock/gmock.h>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_globals.h"
#include "logic/config/suggested_version.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/config/archive/config_archive.h"
#include "sdk/config/import/patched_config_archive.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using SharedGameConfigTest = LogicTest;

TEST_F(SharedGameConfigTest, ImportsWhatItExportedAndNeedsEveryEntry) {
    AddChain(Config(), "Lamps", {ItemType::Lamp_01, ItemType::Lamp_02});
    std::vector<ConfigArchiveEntry> entries = FinishedConfig().ExportVtcArchiveEntries();
    ASSERT_EQ(entries.size(), 41);
    // Captures entries by reference, so the second import sees the list after Offers.vtc has been
    // erased from it.
    const auto import = [&](SharedGameConfig& config) {
        config.Import(PatchedConfigArchive::WithNoPatches(ConfigArchive(StartTime, entries)));
    };

    SharedGameConfig config;
    import(config);
    EXPECT_EQ(config.SharedGlobals->EnergyUnitRestoreDuration, EnergyRestoreDuration);
    EXPECT_EQ(config.LookupChain(ItemType::Lamp_02)->Length(), 2);
    EXPECT_EQ(config.LookupChain(ItemType::Moth_01), nullptr);
    EXPECT_EQ(config.LookupItem(ItemType::None), nullptr);

    // The erase must hit exactly one entry, or the failure below would not show that a single
    // missing entry is enough.
    ASSERT_EQ(std::erase_if(entries, [](const ConfigArchiveEntry& entry) { return entry.Name() == "Offers.vtc"; }), 1);
    SharedGameConfig incomplete;
    EXPECT_THROW(import(incomplete), Exception);
}

TEST_F(SharedGameConfigTest, OnlyReferencesKnowTheFirstIdOfTheHalloweenEvent) {
    EventLevels levels;
    levels.SetId = EventLevelSetId::FromString("Track");
    // Each reference is made from the item that Add returns, so the level is stored before the set
    // and the set before the event.
    const EventLevelInfo& level = Config().EventLevels.Add({EventLevelId::FromString("First"), 10, {}});
    levels.LevelsInfos = std::vector{VantRef<EventLevelInfo>::FromItem(level)};
    BoardEventInfo event;
    event.EventId = EventId::FromString("HalloweenEvent2021");
    event.Levels = VantRef<EventLevels>::FromItem(Config().LevelSets.Add(std::move(levels)));
    const BoardEventInfo& halloween = Config().BoardEvents.Add(std::move(event));

    const auto firstId = EventId::FromString("HalloweenEvent");
    // The first id resolves to the very object stored under HalloweenEvent2021, while the library
    // itself holds no such key.
    EXPECT_EQ(FinishedConfig().TryResolve<BoardEventInfo>(firstId), &halloween);
    EXPECT_FALSE(Config().BoardEvents.ContainsKey(firstId));
}

TEST_F(SharedGameConfigTest, AProductTagMustBeUnique) {
    const auto once = IAPTags{1}, twice = IAPTags{2};
    // The first pair sets the element type, which lets the rest be plain braces. B and C share tag
    // 2: adding them succeeds, and only the lookup of that tag throws.
    for (const auto& [id, tag] : {std::pair{"A", once}, {"B", twice}, {"C", twice}}) {
        InAppProductInfo product;
        product.ProductId = InAppProductId::FromString(id);
        product.IAPTags = tag;
        Config().InAppProducts.Add(std::move(product));
    }
    EXPECT_EQ(Config().LookupProductInfo(once)->ProductId.Value(), "A");
    EXPECT_EQ(Config().LookupProductInfo(IAPTags::None), nullptr);
    EXPECT_THROW(Config().LookupProductInfo(twice), InvalidOperationException);
}

TEST_F(SharedGameConfigTest, AFeatureNeedsItsRowItsSwitchAndItsRequirements) {
    // Returns the stored setting, so the requirements given to shop afterwards reach the config.
    const auto add = [&](GameFeatureId id, bool isEnabled) -> GameFeatureSetting& {
        GameFeatureSetting setting;
        setting.GameFeatureId = id;
        setting.IsEnabled = isEnabled;
        return Config().GameFeatures.Add(std::move(setting));
    };
    add(GameFeatureId::Codex, true);
    add(GameFeatureId::Inventory, false);
    GameFeatureSetting& shop = add(GameFeatureId::Shop, true);
    shop.UnlockRequirements = RequirementList{MakeShared<PlayerLevelRequirement>(3, nullptr)};

    EXPECT_TRUE(ProgressState::IsCodexAvailable(Player()));
    EXPECT_FALSE(ProgressState::IsInventoryAvailable(Player()));
    EXPECT_FALSE(ProgressState::IsTodoAvailable(Player()));
    EXPECT_TRUE(shop.IsFeatureInPreview(Player()));
    EXPECT_FALSE(ProgressState::GetBubblesCanAppear(Player()));

    shop.CompleteAllRequirements(Player());
    EXPECT_TRUE(ProgressState::GetBubblesCanAppear(Player()));
}

TEST(SuggestedVersion, TheFirstPositionThatDiffersDecides) {
    SuggestedVersion suggested;
    suggested.VersionNumber = "1.5.3";
    EXPECT_FALSE(suggested.ShouldUserGetUpgradeSuggestion("1.0.0"));

    suggested.IsEnabled = true;
    // 1.4.9 is older because 4 < 5 settles it before 9 and 3 are compared.
    for (const char* older : {"0.9.9", "1.4.9", "1.5.2", "x.4.0"}) {
        EXPECT_TRUE(suggested.ShouldUserGetUpgradeSuggestion(older)) << older;
    }
    // Parts compare as numbers, so 1.10.0 is newer than 1.5.3, as 10 > 5. The versions without
    // exactly three parts get no suggestion, though 1.2 would lose at its second position.
    for (const char* other : {"1.5.3", "2.0.0", "1.10.0", "1.2", "1.2.3.4", ""}) {
        EXPECT_FALSE(suggested.ShouldUserGetUpgradeSuggestion(other)) << other;
    }
}

} // namespace
} // namespace GameLogic
