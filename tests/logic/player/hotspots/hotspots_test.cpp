/*
 * Checks how hotspot rows become definitions, how hotspots lock one another, what the director
 * actions do to boards and progress, and which hotspots a migration takes back. The fixture is
 * also the player's client listener: RunAction installs it, runs an action from its text form, and
 * the visual effects that the action sends out end up in _effects for the test to read.
 */
#include <gmock/gmock.h>

#include "logic/board/board_visual_effect.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/hotspots/hotspot_migrations.h"
#include "logic/player/hotspots/hotspot_utilities.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/currencies.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr HotspotId Tree = HotspotId::DrivewayRemoveTree;
constexpr HotspotId Grass = HotspotId::DrivewayRemoveGrass;
constexpr HotspotId Leaves = HotspotId::DrivewayRemoveLeaves1;

class HotspotsTest : public LogicTest, public IPlayerModelClientListener {
protected:
    HotspotsTest() {
        AddChain(Config(), "Bottle", {ItemType::Bottle_01, ItemType::Bottle_02});
        // Drawer_01 is the one item with a tag. The bottles have none, so a replacement by tag has
        // to leave them alone.
        AddItem(Config(), ItemType::Drawer_01).Tags = std::vector<std::string>{"Dusty"};
    }

    // The parsed actions name config entries by key, so the references are resolved against this
    // config before anything runs.
    void RunAction(std::string_view text) {
        Player().ClientListener = this;
        Nullable<DirectorActionList> actions = ParseActions({std::string(text)});
        VantSerialization::ResolveVantRefs(actions, &Config());
        RunActions(actions, Player());
    }

    // Keeps a copy of the effect, so the test can read it after the action has ended. An effect of
    // another type would not pass the cast.
    void RunVisualEffect(const IBoardVisualEffect& effect) override {
        _effects.push_back(Cast<SpreadMergeBoardActs>(effect));
    }

    std::vector<SpreadMergeBoardActs> _effects;
};

TEST_F(HotspotsTest, ARowPadsItsColumnsAndMayRequireALaterRow) {
    // The second reward has no amount column, the first requirement leaves its amount empty, and
    // the second row stops after its Id. The first row also requires the hotspot that is defined
    // only after it.
    AddRows<HotspotDefinitionSource>(
        Config().HotspotDefinitions,
        "Id,[RewardType],[RewardId],[RewardAmount],[RewardType],[RewardId],"
        "[RequirementType],[RequirementId],[RequirementAmount],[RequirementType],[RequirementId],[RequirementAmount]\n"
        "DrivewayRemoveTree,Currency,Coins,5,Currency,Energy,HotspotCompleted,DrivewayRemoveGrass,,Item,Bottle_02,3\n"
        "DrivewayRemoveGrass",
        Config());
    const HotspotDefinition& tree = FinishedConfig().HotspotDefinitions[Tree];

    ASSERT_EQ(tree.Rewards->size(), 2U);
    // No column names a source; it follows from the reward belonging to a hotspot.
    EXPECT_EQ(tree.Rewards->at(0)->Source, CurrencySource::HotspotCompleted);
    EXPECT_EQ(tree.Rewards->at(1)->ToString(), "Currency Energy 0");
    // The pair holds item requirements only, so the HotspotCompleted one is left out and one item
    // with the count 3 remains.
    const auto [items, counts] = HotspotUtilities::RequirementPair(tree);
    EXPECT_THAT(items, ElementsAre(&Config().Items[ItemType::Bottle_02]));
    EXPECT_THAT(counts, ElementsAre(3));

    EXPECT_FALSE(tree.Requirements->at(0)->Matches(Player()));
    Player().ProgressState->AddCompletedHotspot(Grass);
    EXPECT_TRUE(tree.Requirements->at(0)->Matches(Player()));

    // Columns that are left out still give a list that can be read without a null check, even
    // where the header has no such column.
    const HotspotDefinition& bare = Config().HotspotDefinitions[Grass];
    EXPECT_TRUE(bare.Requirements && bare.Rewards && bare.OpensAfterCompletion && bare.AppearActions);
}

TEST_F(HotspotsTest, EachConfigKnowsItsOwnLockingParents) {
    AddRows<HotspotDefinitionSource>(Config().HotspotDefinitions,
                                     "Id,[OpenedHotspotId],[OpenedHotspotId]\n"
                                     "DrivewayRemoveGrass,DrivewayRemoveLeaves1,DrivewayRemoveTree\n"
                                     "DrivewayRemoveTree,DrivewayRemoveLeaves1",
                                     Config());
    FinishedConfig();
    TestGame other;

    // The other config has no hotspot rows. If the parents were shared between configs, Grass and
    // Tree would turn up here, since the first config is finished by now.
    EXPECT_THAT(HotspotUtilities::FindLockingParents(other.FinishedConfig(), Leaves), IsEmpty());
    EXPECT_THAT(HotspotUtilities::FindLockingParents(Config(), Leaves), ElementsAre(Grass, Tree));
    EXPECT_THAT(HotspotUtilities::FindLockingParents(Config(), Grass), IsEmpty());
}

TEST_F(HotspotsTest, ReplacingReachesTheTaggedItemsOfTheBoardAndOfItsInventory) {
    SetGarage({{ItemType::Drawer_01, ItemVisibility::Visible}, {ItemType::Bottle_01, ItemVisibility::Visible}});
    BoardInventory& inventory = *Player().GarageBoardInventory;
    inventory.AddItemToInventory(MakeShared<MergeItem>(Config().Items[ItemType::Drawer_01], StartTime), StartTime);

    // The words are the board, the new item, the tag to look for and the time over which the
    // changes are spread.
    RunAction("ReplaceItems Garage Bottle_02 Dusty 2s");

    const MergeBoard& garage = *Player().GarageMergeBoard;
    EXPECT_EQ(garage.CountItemsOfType(ItemType::Drawer_01), 0);
    EXPECT_EQ(garage.CountItemsOfType(ItemType::Bottle_01), 1);
    EXPECT_EQ(garage.CountItemsOfType(ItemType::Bottle_02), 1);
    EXPECT_EQ(inventory.Entries.at(0).Item->ItemType(), ItemType::Bottle_02);
    ASSERT_EQ(_effects.size(), 1U);
    // Two items were replaced, but only the one on the board gives an act to show. The stored one
    // changes without any.
    EXPECT_EQ(_effects[0].Acts.size(), 1U);
    EXPECT_EQ(_effects[0].DurationToSpreadOver, VantDuration::FromSeconds(2));
}

TEST_F(HotspotsTest, ReplacingCopesWithABoardThatHasNoInventoryOrIsMissing) {
    GenerationContext context(Player());
    Player().EventMergeBoard->AddItem({0, 0}, Config().Items[ItemType::Drawer_01], context, StartTime);

    // A board that cannot be found ends the action quietly, with no effect sent.
    RunAction("ReplaceItems Atlantis Bottle_02 Dusty 1");
    EXPECT_TRUE(_effects.empty());
    // The event board has no inventory to search, and the text ends in a space with an empty
    // duration. The item must be replaced all the same.
    RunAction("ReplaceItems OrrithEvent Bottle_02 Dusty ");
    EXPECT_EQ(Player().EventMergeBoard->CountItemsOfType(ItemType::Bottle_02), 1);
}

TEST_F(HotspotsTest, DiscoveringAChainRevealsItsItemsInOrder) {
    // An unknown chain adds nothing and does not stop the next action.
    RunAction("DiscoverMergeChain Unknown");
    RunAction("DiscoverMergeChain Bottle");

    EXPECT_THAT(Player().ProgressState->GetDiscoveredItemTypes().ToVector(),
                ElementsAre(ItemType::Bottle_01, ItemType::Bottle_02));
}

TEST_F(HotspotsTest, TheMigrationTakesBackOnlyTheSecondDriveway) {
    ProgressState& progress = *Player().ProgressState;
    // The range reaches one id past each end of what is taken back: 434 to 445 go, while 433 and
    // 446 stay, both as visible and as completed.
    for (int32_t id = 433; id <= 446; ++id) {
        progress.AddVisibleHotspot(HotspotId{id});
        progress.AddCompletedHotspot(HotspotId{id});
    }

    EXPECT_TRUE(HotspotMigrations::MigrateHotspotsApril2022(Player()));
    EXPECT_THAT(progress.GetVisibleHotspots().ToVector(), ElementsAre(HotspotId{433}, HotspotId{446}));
    EXPECT_THAT(progress.GetCompletedHotspots().ToVector(), ElementsAre(HotspotId{433}, HotspotId{446}));
    // The sizes pin the table, so an id lost in an edit shows up here even if it lies outside the
    // range above.
    EXPECT_EQ(HotspotRemappings().at(0).OldTaskHotspots.size(), 36U);
    EXPECT_EQ(HotspotRemappings().at(0).NewTaskHotspots.size(), 41U);
}

} // namespace
} // namespace GameLogic
