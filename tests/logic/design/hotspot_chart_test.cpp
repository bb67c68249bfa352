/*
 * Checks how a chart of linked goals is walked, validated, weighed and searched, and how a utility
 * node hands out rewards. The chart tests build a graph node by node, link its ports and then
 * question it; the area node starts from its first hotspot and sorts the nodes into connected,
 * stray and duplicate ones. After a change to the graph the tests call ValidateArea again before
 * they read its results.
 */
#include "logic/design/hotspot_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/design/utility_node.h"
#include "sdk/core/logging/engine_log.h"

namespace GameLogic::HotspotChart {
namespace {

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers return references into Graph, which the tests keep while they add more nodes and
// later compare by address, so adding a node must not move the others.
class HotspotChartTest : public testing::Test {
protected:
    MergeGoalNode& Goal(HotspotId id, std::vector<HotspotNodeItemPair> requirements = {}) {
        auto& goal = Graph.AddNode<MergeGoalNode>();
        goal.hotspotId = id;
        goal.Requirements = std::move(requirements);
        return goal;
    }
    void Opens(HotspotNode& from, HotspotNode& to) { Graph.Connect(from, NextNodesPort, to, PreviousNodesPort); }
    AreaNode& Area(HotspotNode& first) {
        auto& area = Graph.AddNode<AreaNode>();
        area.titleId = "HotspotTitle_Driveway";
        Graph.Connect(first, NextNodesPort, area, FirstHotspotPort);
        return area;
    }

    HotspotGraph Graph;
};

TEST_F(HotspotChartTest, ConnectedNodesComeOnceInTheOrderInWhichTheyAreReached) {
    auto& a = Goal(HotspotId::DrivewayRemoveTrash1);
    auto& b = Goal(HotspotId::DrivewayRemoveTree);
    auto& c = Goal(HotspotId::DrivewayRemoveLeaves1);
    auto& d = Goal(HotspotId::DrivewayRemoveGrass);
    Opens(a, b);
    Opens(a, c);
    Opens(b, c);
    Opens(c, d);
    // c is reached from a and again from b but is listed once. The start node comes first, and a
    // null start gives an empty list.
    EXPECT_THAT(HotspotGraph::FetchConnectedNodes(&a), ElementsAre(&a, &b, &c, &d));
    EXPECT_THAT(HotspotGraph::FetchConnectedNodes(&c), ElementsAre(&c, &d));
    EXPECT_THAT(HotspotGraph::FetchConnectedNodes(nullptr), IsEmpty());
}

TEST_F(HotspotChartTest, ACycleEndsWhereItComesBackAndTheAreaStillValidates) {
    auto& a = Goal(HotspotId::DrivewayRemoveTrash1);
    auto& b = Goal(HotspotId::DrivewayRemoveTree);
    auto& c = Goal(HotspotId::DrivewayRemoveLeaves1);
    Opens(a, b);
    Opens(b, c);
    Opens(c, a);
    // Adds a link from c to itself to the loop a, b, c, so a walk that did not remember visited
    // nodes would never end.
    Opens(c, c);
    EXPECT_THAT(HotspotGraph::FetchConnectedNodes(&b), ElementsAre(&b, &c, &a));

    AreaNode& area = Area(a);
    EXPECT_TRUE(area.ValidateArea());
    EXPECT_EQ(area.connectedNodeCount, 3);
    // Selecting a goal on the cycle walks it once too.
    a.SetSelected(true);
    EXPECT_TRUE(a.IsSelected);
}

TEST_F(HotspotChartTest, StrayAndDuplicateNodesMakeTheAreaInvalid) {
    auto& first = Goal(HotspotId::DrivewayRemoveTrash1);
    auto& twin1 = Goal(HotspotId::DrivewayRemoveTree);
    auto& twin2 = Goal(HotspotId::DrivewayRemoveTree);
    auto& lock = Graph.AddNode<AreaLockNode>();
    lock.hotspotId = HotspotId::DrivewayUnlockGardenRight;
    auto& stray = Goal(HotspotId::DrivewayRemoveGrass);
    Opens(first, twin1);
    Opens(first, twin2);
    Opens(twin1, lock);
    AreaNode& area = Area(first);

    EXPECT_FALSE(area.ValidateArea());
    EXPECT_FALSE(area.isValidated);
    // A node that cannot be reached from the first hotspot is stray and invalid. Both twins are
    // listed as duplicates, not just the later one; they are connected and stay out of the invalid
    // nodes, yet they too have to be unique.
    EXPECT_THAT(area.GetConnectedHotspotNodes(), ElementsAre(&first, &twin1, &twin2, &lock));
    EXPECT_THAT(area.GetStrayNodes(), ElementsAre(&stray));
    EXPECT_THAT(area.GetInvalidNodes(), ElementsAre(&stray));
    EXPECT_THAT(area.GetDuplicateNodes(), ElementsAre(&twin1, &twin2));
    // An area that is not valid yields no definitions at all. Once stray and one twin are gone,
    // the three nodes left give theirs in the order first, twin1, lock.
    EXPECT_THAT(Graph.GetHotspotDefinitions(), IsEmpty());

    Graph.RemoveNode(stray);
    Graph.RemoveNode(twin2);
    EXPECT_TRUE(area.ValidateArea());
    const auto definitions = Graph.GetHotspotDefinitions();
    ASSERT_EQ(definitions.size(), 3u);
    EXPECT_EQ(definitions[0].first, HotspotId::DrivewayRemoveTrash1);
    EXPECT_EQ(definitions[1].first, HotspotId::DrivewayRemoveTree);
    EXPECT_EQ(definitions[2].first, HotspotId::DrivewayUnlockGardenRight);
    // Neither kind of chart node builds a row.
    EXPECT_FALSE(definitions[0].second.has_value());
}

TEST_F(HotspotChartTest, WithoutAFirstHotspotEveryNodeIsStray) {
    auto& a = Goal(HotspotId::DrivewayRemoveTrash1);
    auto& b = Goal(HotspotId::DrivewayRemoveTree);
    Opens(a, b);
    auto& area = Graph.AddNode<AreaNode>();
    EXPECT_FALSE(area.isValidated);
    EXPECT_FALSE(area.ValidateArea());
    EXPECT_EQ(area.firstHotspotNode, nullptr);
    // a and b are linked to each other, but without a first hotspot no walk starts, so both count
    // as stray.
    EXPECT_THAT(area.GetStrayNodes(), ElementsAre(&a, &b));

    Graph.Connect(a, NextNodesPort, area, FirstHotspotPort);
    EXPECT_EQ(area.firstHotspotNode, &a);
    EXPECT_TRUE(area.ValidateArea());
    Graph.Disconnect(a, NextNodesPort, area, FirstHotspotPort);
    EXPECT_EQ(area.firstHotspotNode, nullptr);
}

TEST_F(HotspotChartTest, TwoAreaNodesAreAnErrorAndYieldNoDefinitions) {
    std::vector<std::string> errors;
    const Subscription redirection = EngineLog::Redirect([&](EngineLogType type, std::string_view text) {
        if (type == EngineLogType::Error) errors.emplace_back(text);
    });
    auto& first = Goal(HotspotId::DrivewayRemoveTrash1);
    Area(first).ValidateArea();
    Graph.AddNode<AreaNode>().titleId = "Second";

    EXPECT_EQ(Graph.GetAreaNode(), nullptr);
    EXPECT_THAT(Graph.GetHotspotDefinitions(), IsEmpty());
    // The message carries the title of the first area, not Second. Either call above may log it,
    // so the text is only looked for among the errors.
    EXPECT_THAT(errors, testing::Contains("There is more than one AreaNode in HotspotTitle_Driveway graph."));
}

TEST_F(HotspotChartTest, AGoalCountsEachItemTypeOnceAndTheAreaTotalsItsGoalsInBaseItems) {
    // GardenTools_04 occurs twice. GetRequirements keeps the first count, 3 and not 12, while
    // RequirementsToString prints each entry as it stands. The difficulty is 2, one for each
    // distinct type.
    auto& a = Goal(HotspotId::DrivewayRemoveTrash1,
                   {{ItemType::GardenTools_04, 3}, {ItemType::Wood_02, 1}, {ItemType::GardenTools_04, 9}});
    a.Rewards = {{ItemType::BrownChest_01, 1}};
    auto& b = Goal(HotspotId::DrivewayRemoveTree, {{ItemType::Wood_01, 2}});
    Opens(a, b);
    AreaNode& area = Area(a);

    EXPECT_EQ(a.GetRequirements(), (ItemCounts{{ItemType::GardenTools_04, 3}, {ItemType::Wood_02, 1}}));
    EXPECT_EQ(a.RequirementsToString(), "GardenTools_04 x3\nWood_02 x1\nGardenTools_04 x9\n");
    EXPECT_EQ(a.GetHotspotDifficulty(), 2);
    EXPECT_THAT(a.GetNextHotspots(), ElementsAre(HotspotId::DrivewayRemoveTree));

    // The editing helpers put every item under no base item, at level 1.
    area.ValidateArea();
    // At level 1 an item counts once: 3 + 1 for a and 2 for b make 6.
    EXPECT_EQ(area.baseRequirementItems, (ItemCounts{{ItemType::None, 6}}));
    EXPECT_EQ(area.RequirementsToString, "None : 6\n");
    EXPECT_EQ(area.RewardsToString, "None : 1\n");

    // Splits the enum into chains of 30: the first value of a block is the base item, and the
    // place within the block plus one is the level.
    const ItemChainPosition blocks{
        [](ItemType item) { return static_cast<ItemType>(static_cast<int32_t>(item) / 30 * 30); },
        [](ItemType item) { return static_cast<int32_t>(item) % 30 + 1; }};
    area.ValidateArea(blocks);
    // An item of level n is worth 2^(n-1) base items. GardenTools_04 gives 3 x 8 = 24; Wood_02
    // gives 1 x 2 and b's Wood_01 gives 2, so 4 in all. The earlier total under None is replaced,
    // not added to.
    EXPECT_EQ(area.baseRequirementItems, (ItemCounts{{ItemType::GardenTools_01, 24}, {ItemType::Wood_01, 4}}));
    EXPECT_EQ(area.RequirementsToString, "GardenTools_01 : 24\nWood_01 : 4\n");
}

TEST_F(HotspotChartTest, SelectingAGoalWeighsTheGoalsThatItLeadsToAlongTheWay) {
    std::vector<std::string> lines;
    const Subscription redirection =
        EngineLog::Redirect([&](EngineLogType, std::string_view text) { lines.emplace_back(text); });
    auto& a = Goal(HotspotId::DrivewayRemoveTrash1, {{ItemType::Wood_01, 1}});
    auto& b = Goal(HotspotId::DrivewayRemoveTree, {{ItemType::Wood_01, 1}, {ItemType::Lamp_02, 1}});
    auto& lock = Graph.AddNode<AreaLockNode>();
    auto& c = Goal(HotspotId::DrivewayRemoveLeaves1, {{ItemType::Bottle_01, 3}});
    auto& d = Goal(HotspotId::DrivewayRemoveGrass, {{ItemType::Flower_01, 1}});
    // Weights set beforehand: a's 7 is overwritten with 0, while d's 5 stays because the walk from
    // a does not reach d.
    a.weight = 7;
    d.weight = 5;
    Opens(a, b);
    Opens(b, lock);
    Opens(lock, c);
    Opens(b, c);
    Opens(d, c);

    a.SetSelected(true);
    EXPECT_EQ(lines, std::vector<std::string>{"CALCULATING RES"});
    EXPECT_EQ(a.weight, 0);
    // b weighs its two item types plus a's 0. Amounts do not matter: c's own share below is 1
    // although it needs 3 bottles.
    EXPECT_EQ(b.weight, 2);
    // From b and from d, which this pass does not reach; the area lock adds nothing.
    EXPECT_EQ(c.weight, 1 + 2 + 5);

    // Selecting a goal that is already selected, or deselecting it, does not run the calculation
    // again, so no second line is logged.
    a.SetSelected(true);
    a.SetSelected(false);
    EXPECT_FALSE(a.IsSelected);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(HotspotChartTest, SearchMatchesHotspotsAndItemsRegardlessOfCaseAndListsEachGoalOnce) {
    auto& byId = Goal(HotspotId::DrivewayPlantFlower1, {{ItemType::Flower_02, 1}, {ItemType::OrangeFlower_01, 1}});
    auto& byRequirement = Goal(HotspotId::DrivewayRemoveTree, {{ItemType::Flowerpot_03, 1}});
    auto& byReward = Goal(HotspotId::DrivewayRemoveGrass, {{ItemType::Wood_01, 1}});
    byReward.Rewards = {{ItemType::Flower_01, 2}};
    Goal(HotspotId::DrivewayFixPavement, {{ItemType::Lamp_01, 1}});
    auto& search = Graph.AddNode<SearchNode>();

    // Spaces around the keyword are ignored, and a match may lie in the middle of a name. byId
    // matches by its hotspot id and by both requirements, yet must be listed once.
    search.keyword = "  FLOWER ";
    EXPECT_THAT(search.Search(), ElementsAre(&byId, &byRequirement, &byReward));
    search.keyword = "pavement";
    EXPECT_EQ(search.Search().size(), 1u);
    search.keyword = "chest";
    EXPECT_THAT(search.Search(), IsEmpty());
}

TEST(UtilityNodeTest, TheHardestGoalsGetTheLargestExperienceAndTheChests) {
    HotspotGraph graph;
    std::vector<MergeGoalNode*> goals;
    for (int32_t index = 0; index < 120; ++index) {
        auto& goal = graph.AddNode<MergeGoalNode>();
        goal.Requirements = {{ItemType::Wood_02, 1}};
        // These rewards must be gone afterwards, since SetRewards replaces the list instead of
        // adding to it.
        goal.Rewards = {{ItemType::Coin_01, 3}, {ItemType::Coin_02, 3}, {ItemType::Coin_03, 3}};
        goals.push_back(&goal);
    }
    std::vector<std::string> log;
    const Subscription redirection =
        EngineLog::Redirect([&](EngineLogType, std::string_view text) { log.emplace_back(text); });
    graph.AddNode<UtilityNode>().SetRewards();
    // Each goal's one requirement lacks a rate with the editing helpers.
    EXPECT_EQ(log.size(), 120u);

    // Every difficulty is 0 with the editing helpers, so the goals keep the graph's order.
    const auto experienceOf = [](int32_t number) {
        // The limits are running totals: 20, 30, 30, 30 and 10 goals for the five sizes. The
        // chests work alike with 8, 5, 4, 6 and 7, so goal 9 gets an Experience_05 and a
        // FancyBlueChest_01, and goal 31 gets an Experience_04 and no chest.
        if (number <= 20) return ItemType::Experience_05;
        if (number <= 50) return ItemType::Experience_04;
        if (number <= 80) return ItemType::Experience_03;
        if (number <= 110) return ItemType::Experience_02;
        return ItemType::Experience_01;
    };
    const auto chestOf = [](int32_t number) {
        if (number <= 8) return ItemType::BronzeCoinChest_01;
        if (number <= 13) return ItemType::FancyBlueChest_01;
        if (number <= 17) return ItemType::BrownChest_01;
        if (number <= 23) return ItemType::ClothCoveredBrownBox_01;
        return ItemType::EnergyChest_01;
    };
    for (int32_t number = 1; number <= 120; ++number) {
        std::vector<HotspotNodeItemPair> expected{{experienceOf(number), 1}};
        if (number <= 30) expected.push_back({chestOf(number), 1});
        EXPECT_EQ(goals[number - 1]->Rewards, expected) << "goal " << number;
    }
}

TEST(UtilityNodeTest, AQueueHoldsEachTypeAsOftenAsItsCountAndIsToppedUpOnlyWhenAsked) {
    const ItemCounts counts{
        {ItemType::Wood_01, 2}, {ItemType::Lamp_01, 0}, {ItemType::Bottle_01, -1}, {ItemType::Flower_01, 1}};
    // Counts of 0 and -1 add nothing. Without topping up, the size 6 is ignored and three items
    // remain.
    EXPECT_THAT(UtilityNode::GetItemQueue(counts, false, ItemType::Experience_01, 6),
                ElementsAre(ItemType::Wood_01, ItemType::Wood_01, ItemType::Flower_01));
    EXPECT_THAT(UtilityNode::GetItemQueue(counts, true, ItemType::Experience_01, 5),
                ElementsAre(ItemType::Wood_01, ItemType::Wood_01, ItemType::Flower_01, ItemType::Experience_01,
                            ItemType::Experience_01));
    // The size fills up but does not cut: three items stay although only 2 were asked for.
    EXPECT_EQ(UtilityNode::GetItemQueue(counts, true, ItemType::Experience_01, 2).size(), 3u);
}

} // namespace
} // namespace GameLogic::HotspotChart
