/*
 * Turns the nodes of a hotspot graph into rows of the hotspot sheet and back, and checks that both
 * directions agree. The fixture wires one merge goal to a second goal and to an area unlock;
 * GetDefinition builds a row from a node's fields, its connections and the graph's area parameter.
 * The export writes the rows of the nodes that build one, ConvertRows reads that text against a
 * finished config, and ImportArea makes a graph from the rows again.
 */
#include "logic/design/hotspot_graph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/board/items/item_definition.h"
#include "logic/design/design_graph_file.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic::GraphTools {
namespace {

using namespace Vantor;
using testing::ElementsAre;

/// The item requirements of a row, as pairs.
std::vector<ItemQuantity> ItemsOf(const HotspotDefinition& definition) {
    std::vector<ItemQuantity> items;
    // A row without requirements gives an empty list. A requirement of another kind than an item
    // makes the cast throw std::bad_cast, which fails the test.
    for (const auto& requirement : definition.Requirements.OrEmpty()) {
        const auto& item = dynamic_cast<const PlayerItemRequirement&>(*requirement);
        items.push_back({item.ItemRef.Key(), item.Requirement});
    }
    return items;
}

class HotspotGraphTest : public testing::Test {
protected:
    HotspotGraphTest() {
        // Validate names the area after the graph, DrivewayGraph here, so the parameter is set to
        // Driveway afterwards.
        Graph.Validate();
        Graph.SetParameter(HotspotGraph::AreaParameter, "Driveway");
        Goal.hotspotId = HotspotId::DrivewayRemoveTrash1;
        Goal.Requirements = {{ItemType::GardenTools_05, 3}, {ItemType::Wood_02, 1}};
        Goal.Rewards = {{ItemType::BrownChest_01, 1}};
        Next.hotspotId = HotspotId::DrivewayRemoveTree;
        Unlock.hotspotId = HotspotId::DrivewayUnlockGardenRight;
        Unlock.unlocks = {HotspotId::GardenRightStairsRemoveWood};
        Unlock.unlockedAtLevel = 5;
        // The order of these two connections is the order of the ids in the goal's
        // OpensAfterCompletion.
        Graph.Connect(Goal, HotspotNode::DefaultOutput, Next, HotspotNode::DefaultInput);
        Graph.Connect(Goal, HotspotNode::DefaultOutput, Unlock, HotspotNode::DefaultInput);
    }

    // Graph is declared first because the references below are initialised from it in declaration
    // order. That order is also the node order, Goal, Next, Unlock, by which the export test pairs
    // nodes with rows.
    HotspotGraph Graph{"DrivewayGraph"};
    MergeGoalNode& Goal = Graph.AddNode<MergeGoalNode>();
    MergeGoalNode& Next = Graph.AddNode<MergeGoalNode>();
    AreaNode& Unlock = Graph.AddNode<AreaNode>();
};

TEST_F(HotspotGraphTest, AMergeGoalBuildsItsRowFromItsRequirementsAndConnectionsButNotItsRewards) {
    const HotspotDefinition row = Goal.GetDefinition();
    EXPECT_EQ(row.Id, HotspotId::DrivewayRemoveTrash1);
    EXPECT_EQ(row.Type, HotspotType::MergeGoal);
    EXPECT_EQ(row.TitleId, "HotspotTitle_Driveway");
    EXPECT_EQ(row.Area, "Driveway");
    EXPECT_THAT(ItemsOf(row),
                ElementsAre(ItemQuantity{ItemType::GardenTools_05, 3}, ItemQuantity{ItemType::Wood_02, 1}));
    EXPECT_THAT(*row.OpensAfterCompletion,
                ElementsAre(HotspotId::DrivewayRemoveTree, HotspotId::DrivewayUnlockGardenRight));
    // Goal does have a reward, but the row leaves Rewards unset. CompletionActions, by contrast,
    // is set to an empty list.
    EXPECT_FALSE(row.Rewards.HasValue());
    EXPECT_EQ(row.UnlockedAtLevel, 0);
    EXPECT_TRUE(row.CompletionActions.HasValue() && row.CompletionActions->empty());
}

TEST_F(HotspotGraphTest, AnAreaUnlockBuildsItsRowFromItsListAndOnlyNamesTheAreaWhenTheGraphHasOne) {
    HotspotDefinition row = Unlock.GetDefinition();
    EXPECT_EQ(row.Type, HotspotType::UnlockArea);
    EXPECT_EQ(row.TitleId, "HotspotTitle_Driveway");
    // Comes from the unlocks list; Unlock has no outgoing connection that could supply it.
    EXPECT_THAT(*row.OpensAfterCompletion, ElementsAre(HotspotId::GardenRightStairsRemoveWood));
    EXPECT_EQ(row.UnlockedAtLevel, 5);
    EXPECT_FALSE(row.Requirements.HasValue());

    // An empty area parameter counts as no area for the unlock, which then leaves both title and
    // area unset.
    Graph.SetParameter(HotspotGraph::AreaParameter, "");
    row = Unlock.GetDefinition();
    EXPECT_FALSE(row.TitleId.HasValue());
    EXPECT_FALSE(row.Area.HasValue());
    // A merge goal writes the empty area instead.
    EXPECT_EQ(Goal.GetDefinition().TitleId, "HotspotTitle_");
    EXPECT_EQ(Goal.GetDefinition().Area, "");
}

TEST_F(HotspotGraphTest, ANewGraphIsNamedAfterItsFileAndOnlyMergeGoalsOfferMoreOutputs) {
    HotspotGraph fresh("GardenRight");
    fresh.Validate();
    EXPECT_EQ(*fresh.AreaName(), "GardenRight");
    EXPECT_NE(fresh.AddNode<MergeGoalNode>().Guid(), fresh.AddNode<MergeGoalNode>().Guid());

    // Connect accepts an added output like the default one, and it is listed after it. Area
    // unlocks and relays refuse to add one.
    Goal.AddDynamicOutput("Later");
    Graph.Connect(Goal, "Later", Next, HotspotNode::DefaultInput);
    EXPECT_THAT(Goal.outputs(), ElementsAre("Out", "Later"));
    EXPECT_THROW(Unlock.AddDynamicOutput("Later"), InvalidOperationException);
    EXPECT_THROW(Graph.AddNode<RelayHotspotNode>().AddDynamicOutput("Later"), InvalidOperationException);
}

TEST_F(HotspotGraphTest, ARowReadBackGivesRequirementsAndEachItemRewardAsOne) {
    TestGame game;
    // The row holds a currency reward of 2 and an item reward of 5. Reading it back skips the
    // currency, and the chest comes out with an amount of 1.
    const std::string csv =
        "Id,Type,Area,TitleId,[RequirementType],[RequirementId],[RequirementAmount],"
        "[RewardType],[RewardId],[RewardAux0],[RewardAmount],[RewardType],[RewardId],[RewardAux0],[RewardAmount]\n"
        "DrivewayRemoveTree,MergeGoal,Driveway,HotspotTitle_Driveway,Item,Lamp_03,2,"
        "Currency,Experience,,2,Item,BrownChest_01,Garage,5\n";
    const auto rows = ConvertRows<HotspotDefinitionSource>(csv, game.FinishedConfig());
    ASSERT_EQ(rows.size(), 1u);

    Next.SetDefinition(rows[0]);
    EXPECT_THAT(Next.Requirements, ElementsAre(ItemQuantity{ItemType::Lamp_03, 2}));
    EXPECT_THAT(Next.Rewards, ElementsAre(ItemQuantity{ItemType::BrownChest_01, 1}));
}

TEST_F(HotspotGraphTest, TheExportedSheetBuildsTheSameRowsAgain) {
    TestGame game;
    const SpreadsheetContent sheet = ExportHotspotSheet(Graph);
    const auto rows = ConvertRows<HotspotDefinitionSource>(sheet.ToString(), game.FinishedConfig());
    ASSERT_EQ(rows.size(), 3u);

    for (size_t index = 0; index < rows.size(); ++index) {
        // Pairing by index works because each of the three nodes builds a row, in node order; a
        // relay among them would shift it.
        const auto& node = dynamic_cast<const IConfigurableHotspotNode&>(*Graph.Nodes()[index]);
        const HotspotDefinition expected = node.GetDefinition();
        EXPECT_EQ(rows[index].Id, expected.Id);
        EXPECT_EQ(rows[index].Type, expected.Type);
        EXPECT_EQ(rows[index].TitleId, expected.TitleId);
        EXPECT_EQ(rows[index].Area, expected.Area);
        // Next opens nothing. OrEmpty makes an unset list and an empty one compare equal, so the
        // check does not depend on which of the two the sheet gives back.
        EXPECT_EQ(rows[index].OpensAfterCompletion.OrEmpty(), expected.OpensAfterCompletion.OrEmpty());
        EXPECT_EQ(rows[index].UnlockedAtLevel, expected.UnlockedAtLevel);
        EXPECT_EQ(ItemsOf(rows[index]), ItemsOf(expected));
    }

    // And the rows import into the same graph.
    std::vector<const HotspotDefinition*> hotspots;
    // The pointers refer into rows, which is const and outlives the import, so they stay valid.
    for (const HotspotDefinition& row : rows) hotspots.push_back(&row);
    const auto imported = ImportArea(hotspots, "Driveway");
    EXPECT_EQ(ExportHotspotSheet(*imported).ToString(), sheet.ToString());
}

TEST(HotspotGraphImportTest, ATaskOfAnotherAreaThatAGoalOpensStaysInItsExportedRow) {
    HotspotDefinition goal;
    goal.Id = HotspotId::DrivewayRemoveTrash1;
    goal.Type = HotspotType::MergeGoal;
    goal.Area = "Driveway";
    // The first and third ids belong to no imported row, and next opens the first as well: three
    // outside links but two tasks, hence two relays. Their places around DrivewayRemoveTree have
    // to survive.
    goal.OpensAfterCompletion = std::vector{HotspotId::GardenRightStairsRemoveWood, HotspotId::DrivewayRemoveTree,
                                            HotspotId::BeachRightClearPath};
    // Copies type and area from goal, so only the id and the opened tasks differ.
    HotspotDefinition next = goal;
    next.Id = HotspotId::DrivewayRemoveTree;
    next.OpensAfterCompletion = std::vector{HotspotId::GardenRightStairsRemoveWood};
    const std::vector<const HotspotDefinition*> hotspots{&goal, &next};

    const auto graph = ImportArea(hotspots, "Driveway");
    // One relay for each outside task, however many goals open it; the relays build no rows.
    EXPECT_EQ(graph->NodesOf<RelayHotspotNode>().size(), 2u);
    const auto goals = graph->NodesOf<MergeGoalNode>();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_THAT(*goals[0]->GetDefinition().OpensAfterCompletion,
                ElementsAre(HotspotId::GardenRightStairsRemoveWood, HotspotId::DrivewayRemoveTree,
                            HotspotId::BeachRightClearPath));
    EXPECT_THAT(*goals[1]->GetDefinition().OpensAfterCompletion, ElementsAre(HotspotId::GardenRightStairsRemoveWood));
    EXPECT_EQ(ExportHotspotSheet(*graph).Cells().size(), 3u); // the header and two rows
}

TEST_F(HotspotGraphTest, ARequirementOfNoItemCannotBeExported) {
    // A requirement of type None fails the whole export with an exception instead of writing a row
    // that names no item.
    Goal.Requirements.push_back({ItemType::None, 1});
    EXPECT_THROW(ExportHotspotSheet(Graph), ArgumentException);
}

} // namespace
} // namespace GameLogic::GraphTools
