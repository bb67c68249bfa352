/*
 * Checks how item requirements are turned into hours of work, and that items are valued alike
 * whatever their table holds. A requirement passes through two chain helpers that give its base
 * item and level, then through a table of hourly rates. One test leaves the helpers at their
 * defaults, while two pass BlockChain as a working pair. LogLines catches the log, since an item
 * without a rate shows up only there.
 */
#include "logic/design/item_relations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdk/core/logging/engine_log.h"

namespace GameLogic {
namespace {

using namespace Vantor;

/// Items come in blocks of 30 values, level 1 first: what a working pair of chain helpers would say.
ItemChainPosition BlockChain() {
    // Integer division drops to the start of the block and the remainder counts from zero, hence
    // the plus one: value 62 gives base item 60 and level 3.
    return {[](ItemType item) { return static_cast<ItemType>(static_cast<int32_t>(item) / 30 * 30); },
            [](ItemType item) { return static_cast<int32_t>(item) % 30 + 1; }};
}

struct LogLines {
    std::vector<std::string> Lines;
    // The callback holds a pointer to this object, so it must stay where it was built. Lines is
    // declared first so that it exists before the redirection and is destroyed after it.
    Subscription Redirection =
        EngineLog::Redirect([this](EngineLogType, std::string_view text) { Lines.emplace_back(text); });
};

TEST(ItemRelationsTest, WithTheEditingHelpersEveryRequirementIsMissingItsRateAndCostsNothing) {
    LogLines log;
    EXPECT_EQ(ItemRelations::TotalDifficultyToFulfillRequirement({}), 0);
    EXPECT_TRUE(log.Lines.empty());

    const double hours = ItemRelations::TotalDifficultyToFulfillRequirement(
        {{ItemType::GardenTools_05, 3}, {ItemType::Wood_02, 1}, {ItemType::GardenTools_01, 7}});
    EXPECT_EQ(hours, 0);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"BaseItemsPerHour List does not containt: GardenTools_05",
                                                   "BaseItemsPerHour List does not containt: Wood_02",
                                                   "BaseItemsPerHour List does not containt: GardenTools_01"}));
}

TEST(ItemRelationsTest, AWorkingChainTurnsNeedsIntoBaseItemsAndThoseIntoHoursAtTheirRates) {
    LogLines log;
    struct Case {
        ItemCounts Requirements;
        double Hours;
    };
    // A level is worth twice the one below, so level n counts as 2^(n-1) base items: two
    // GardenTools_03 make 2 * 4 = 8, which take 0.08 hours at 100 an hour.
    const Case cases[] = {
        {{{ItemType::GardenTools_03, 2}}, 2.0 * 4 / 100},
        {{{ItemType::Wood_02, 1}, {ItemType::Wood_01, 2}}, 2.0 / 4.25 + 2.0 / 4.25},
        {{{ItemType::PaintCan_04, 1}, {ItemType::Flower_01, 5}}, 8 / 0.3 + 5 / 10.0},
        {{{ItemType::Detergent_02, 3}, {ItemType::Lamp_06, 1}}, 6 / 0.5 + 32 / 37.0},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(ItemRelations::TotalDifficultyToFulfillRequirement(test.Requirements, BlockChain()),
                         test.Hours);
    }
    EXPECT_TRUE(log.Lines.empty());
}

TEST(ItemRelationsTest, ARateOfZeroTakesForEverAndAnUnratedBaseItemIsLoggedAndSkipped) {
    LogLines log;
    EXPECT_TRUE(
        std::isinf(ItemRelations::TotalDifficultyToFulfillRequirement({{ItemType::StoneCan_02, 1}}, BlockChain())));

    // 19 Tools_01 at 19 an hour make up the whole result of one hour; Moth_03 has no rate and adds
    // only its log line.
    const double hours = ItemRelations::TotalDifficultyToFulfillRequirement(
        {{ItemType::Moth_03, 4}, {ItemType::Tools_01, 19}}, BlockChain());
    EXPECT_DOUBLE_EQ(hours, 1);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"BaseItemsPerHour List does not containt: Moth_03"});
}

TEST(ItemRelationsTest, EveryItemIsWorthTheDefaultWhateverTheTableSays) {
    // An empty table would let the loop below pass without a single check, so the size is settled
    // first.
    ASSERT_EQ(ItemValues::ValuesForItems().size(), 12u);
    for (const auto& [itemType, value] : ItemValues::ValuesForItems()) EXPECT_EQ(ItemValues::Get(itemType), 1);
    EXPECT_EQ(ItemValues::Get(ItemType::Moth_03), 1);
    EXPECT_EQ(ItemRelations::BaseItemsPerHour().size(), 16u);
}

} // namespace
} // namespace GameLogic
