/*
 * Checks when requirements on items, levels, hotspots, seen items and costs hold for a player, and
 * what forcing them does. Matches and CanPay answer questions about the player, while
 * ForceComplete changes the player so that a requirement comes true where it can. The tests set up
 * boards, levels or wallet first, then compare the answers before and after a change.
 */
#include "logic/player/requirements/requirements.h"

#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using RequirementsTest = LogicTest;

TEST_F(RequirementsTest, ItemsCountOnAllBoardsUnlessHiddenOrInBubbles) {
    AddItem(Config(), ItemType::Bottle_01);
    SetGarage(
        {{ItemType::Bottle_01, ItemVisibility::Visible}, {ItemType::Bottle_01, ItemVisibility::PartiallyVisible}});
    GenerationContext context(Player());
    const ItemDefinition& bottle = Config().Items[ItemType::Bottle_01];
    // A third bottle in the garage, fully visible but inside a bubble. With the partially visible
    // one also left out, the count is 1 of the 2 needed.
    Player().GarageMergeBoard->AddItem({3, 3}, bottle, context, StartTime, ItemVisibility::Visible,
                                       /*isInBubble=*/true);
    PlayerItemRequirement twoBottles(ItemType::Bottle_01, 2);
    // The requirement is built in code, so its item reference is resolved against the config by
    // hand before matching.
    twoBottles.ItemRef = twoBottles.ItemRef.CreateResolved(Config());
    EXPECT_FALSE(twoBottles.Matches(Player()));

    // The event board is counted together with the garage, which brings the total to 2.
    Player().EventMergeBoard->AddItem({0, 0}, bottle, context, StartTime);
    EXPECT_TRUE(twoBottles.Matches(Player()));
}

TEST_F(RequirementsTest, LevelBoundsAreInclusiveAndOptional) {
    Player().ProgressState->SetCurrentPlayerLevel(5);

    EXPECT_TRUE(PlayerLevelRequirement(5, 5).Matches(Player()));
    // A null bound leaves that side open, so 3 and upwards includes level 5.
    EXPECT_TRUE(PlayerLevelRequirement(3, nullptr).Matches(Player()));
    EXPECT_FALSE(PlayerLevelRequirement(6, nullptr).Matches(Player()));
    EXPECT_FALSE(PlayerLevelRequirement(nullptr, 4).Matches(Player()));
    // Leaving out both bounds is accepted by the constructor and refused later, in Validate.
    EXPECT_THROW(PlayerLevelRequirement(nullptr, nullptr).Validate(Config()), ArgumentException);

    // Forcing never lowers a level: the player stays at 5, above the maximum of 4.
    PlayerLevelRequirement(nullptr, 4).ForceComplete(Player());
    EXPECT_EQ(Player().PlayerLevel(), 5);
}

TEST_F(RequirementsTest, ForcingMakesARequirementHold) {
    HotspotDefinition tree, grass, leaves;
    tree.Id = HotspotId::DrivewayRemoveTree;
    grass.Id = HotspotId::DrivewayRemoveGrass;
    leaves.Id = HotspotId::DrivewayRemoveLeaves1;
    RequirementList requirements = {
        MakeShared<HotspotCompletedRequirement>(tree),
        MakeShared<HotspotVisibleRequirement>(grass),
        MakeShared<HotspotVisibleOrCompletedRequirement>(leaves),
        MakeShared<PlayerSeenItemRequirement>(ItemType::Bottle_03),
        MakeShared<PlayerLevelRequirement>(7, 9),
    };
    for (const auto& requirement : requirements) {
        // Checked right before forcing, which also shows that none of the earlier forced
        // requirements has fulfilled this one by accident.
        EXPECT_FALSE(requirement->Matches(Player()));
        requirement->ForceComplete(Player());
    }

    EXPECT_TRUE(PassesRequirements(requirements, Player()));
    // Forcing a range of 7 to 9 raises the player just to its lower end.
    EXPECT_EQ(Player().PlayerLevel(), 7);
    // The tree was forced to completed and the grass merely to visible; either state satisfies the
    // combined requirement, but visible does not count as completed.
    EXPECT_TRUE(HotspotVisibleOrCompletedRequirement(tree).Matches(Player()));
    EXPECT_TRUE(HotspotVisibleOrCompletedRequirement(grass).Matches(Player()));
    EXPECT_FALSE(HotspotCompletedRequirement(grass).Matches(Player()));
    EXPECT_TRUE(PassesRequirements(tree, Player()));
    // A list passes when all its entries do, so one that can never hold blocks the five that now
    // do.
    requirements.push_back(MakeShared<ImpossibleRequirement>());
    EXPECT_FALSE(PassesRequirements(requirements, Player()));
}

TEST_F(RequirementsTest, ACostCountsBothHalvesOfTheWalletAndAskingChangesNothing) {
    Player().Wallet->AddCoins(200, CurrencySource::IAPPurchase);
    const uint32_t before = Checksum();
    int64_t difference = 0;

    // 100 free coins and 200 bought ones together cover exactly 300.
    EXPECT_TRUE(CostRequirement(MakeShared<GameCurrencyCost>(Currencies::Coins, 300)).Matches(Player()));
    EXPECT_FALSE(EventCurrencyCost(EventCurrencyId::FromString("Shells"), 4).CanPay(Player(), difference));
    // The difference is what the player owns minus the cost, 0 - 4 here. NoCost then overwrites it
    // with 0 instead of leaving the old value.
    EXPECT_EQ(difference, -4);
    EXPECT_TRUE(NoCost().CanPay(Player(), difference));
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(Checksum(), before);
}

TEST_F(RequirementsTest, MeaninglessOnesCannotBeMade) {
    EXPECT_THROW(PlayerItemRequirement(ItemType::None, 1), ArgumentException);
    EXPECT_THROW(PlayerItemRequirement(ItemType::Bottle_01, 0), ArgumentException);
    EXPECT_THROW(PlayerSeenItemRequirement{ItemType::None}, ArgumentException);
    EXPECT_THROW(CostRequirement{nullptr}, ArgumentNullException);
}

} // namespace
} // namespace GameLogic
