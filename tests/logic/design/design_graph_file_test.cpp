/*
 * Takes design graphs of three families through LoadGraph and SaveGraph and checks what survives.
 * A graph comes back as a DesignGraph, so the tests cast it or its nodes to the concrete type
 * before they read its members. Round trips compare one saved text with the next, nodes are
 * matched by their guid since a loaded graph holds new objects, and broken input has to end in an
 * InvalidDataException that gives the reason.
 */
#include "logic/design/design_graph_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/design/hotspot_chart.h"
#include "logic/design/hotspot_graph.h"
#include "logic/design/progress_graph.h"
#include "logic/design/sketch_nodes.h"
#include "logic/design/utility_node.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"

namespace GameLogic::Design {
namespace {

using namespace Vantor;

// The links a to b, b to lock and lock to a form the cycle, with a also feeding the area. item and
// dice hang together outside it, and note has no links and leaves its text out, so defaults and
// unconnected nodes are covered too.
constexpr std::string_view CyclicChart = R"({
  "graph": "HotspotChart",
  "nodes": [
    {"guid": "area", "kind": "AreaNode", "titleId": "HotspotTitle_Driveway"},
    {"guid": "a", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveTrash1",
     "requirements": [{"itemType": "GardenGloves_03", "count": 1}], "title": "Trash"},
    {"guid": "b", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveTree",
     "requirements": [{"itemType": "GardenTools_04", "count": 2}]},
    {"guid": "lock", "kind": "AreaLockNode", "hotspotId": "DrivewayUnlockGardenRight",
     "unlocks": ["GardenRightStairsRemoveWood"]},
    {"guid": "item", "kind": "ItemNode", "itemName": "Wood", "spawnStyle": "Near3x3",
     "sections": [{"level": 1, "spawns": true}, {"level": 2, "decays": true, "decayTimeInSeconds": 60}]},
    {"guid": "dice", "kind": "RandomNode", "fractionProbabilities": [1, 1, 2]},
    {"guid": "note", "kind": "MarkerNode"}
  ],
  "connections": [
    {"from": "a", "output": "nextNodes", "to": "area", "input": "firstHotspotNode"},
    {"from": "a", "output": "nextNodes", "to": "b", "input": "previousNodes"},
    {"from": "b", "output": "nextNodes", "to": "lock", "input": "previousNodes"},
    {"from": "lock", "output": "nextNodes", "to": "a", "input": "previousNodes"},
    {"from": "item", "output": "OnSpawn1", "to": "dice", "input": "input"}
  ]
})";

TEST(DesignGraphFileTest, AChartWithACycleLoadsValidatesAndSavesWhatItLoaded) {
    const std::unique_ptr<DesignGraph> graph = LoadGraph(CyclicChart);
    auto& chart = dynamic_cast<HotspotChart::HotspotGraph&>(*graph);
    const HotspotChart::AreaNode* area = chart.GetAreaNode();
    ASSERT_NE(area, nullptr);
    // The test does not call ValidateArea: loading has already validated the area. The count is 3
    // for a, b and lock, each once despite the cycle.
    EXPECT_TRUE(area->isValidated);
    EXPECT_EQ(area->connectedNodeCount, 3);
    EXPECT_EQ(chart.GetAreaTitleId(), "HotspotTitle_Driveway");

    auto* dice = dynamic_cast<HotspotChart::RandomNode*>(graph->FindNode("dice"));
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->input(), graph->FindNode("item"));
    EXPECT_EQ(dynamic_cast<HotspotChart::ItemNode&>(*graph->FindNode("item")).Sections()[1].decayTimeInSeconds, 60);
    EXPECT_EQ(dynamic_cast<HotspotChart::MarkerNode&>(*graph->FindNode("note")).note, "Write note here...");

    // The first save is the yardstick, since the hand-written chart need not be laid out as
    // SaveGraph writes it.
    const std::string saved = SaveGraph(*graph);
    EXPECT_EQ(SaveGraph(*LoadGraph(saved)), saved);
}

TEST(DesignGraphFileTest, RewardsHandedOutOnAChartAreSavedWithIt) {
    // SetRewards logs a line for a requirement without a rate; this redirection, held in a local,
    // drops such lines for the whole test.
    const Subscription quiet = EngineLog::Redirect([](EngineLogType, std::string_view) {});
    const std::unique_ptr<DesignGraph> graph = LoadGraph(CyclicChart);
    graph->AddNode<HotspotChart::UtilityNode>().SetRewards();
    const std::unique_ptr<DesignGraph> loaded = LoadGraph(SaveGraph(*graph));
    // With two goals in the chart both rank among the first, which get an Experience_05 and a
    // BronzeCoinChest_01. b is the second in graph order.
    const auto goals = loaded->NodesOf<HotspotChart::MergeGoalNode>();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[1]->Rewards, (std::vector<HotspotChart::HotspotNodeItemPair>{{ItemType::Experience_05, 1},
                                                                                 {ItemType::BronzeCoinChest_01, 1}}));
}

TEST(DesignGraphFileTest, AHotspotGraphAndAProgressGraphComeBackAsTheyWere) {
    GraphTools::HotspotGraph hotspots("Driveway");
    hotspots.Validate();
    auto& goal = hotspots.AddNode<GraphTools::MergeGoalNode>();
    goal.hotspotId = HotspotId::DrivewayRemoveTrash1;
    goal.Requirements = {{ItemType::Lamp_02, 4}};
    // The output has to exist before Connect can name it.
    goal.AddDynamicOutput("Side");
    auto& unlock = hotspots.AddNode<GraphTools::AreaNode>();
    hotspots.Connect(goal, "Side", unlock, "In");
    // The plain node and the relay belong to the family too.
    auto& relay = hotspots.AddNode<GraphTools::RelayHotspotNode>();
    relay.hotspotId = HotspotId::GardenRightStairsRemoveWood;
    auto& plain = hotspots.AddNode<GraphTools::HotspotNode>();
    plain.AddDynamicOutput("Later");
    hotspots.Connect(goal, "Out", relay, "In");
    hotspots.Connect(relay, "Out", plain, "In");
    const std::string saved = SaveGraph(hotspots);
    const auto loaded = LoadGraph(saved);
    EXPECT_EQ(SaveGraph(*loaded), saved);
    // unlock never had a level set, so the default, the largest int32_t value, must survive the
    // file.
    EXPECT_EQ(dynamic_cast<GraphTools::AreaNode&>(*loaded->FindNode(unlock.Guid())).unlockedAtLevel, 2147483647);
    EXPECT_EQ(loaded->FindNode(plain.Guid())->Kind(), "HotspotNode");

    ProgressStateMachine::ProgressGraph progress;
    auto& line = progress.AddNode<ProgressStateMachine::DialogueNode>();
    line.leftCharacter = DialogCharacterType::Grandma;
    line.layout = {DialogLayoutEvent::LeftCharacterAppear};
    line.localizationId = "Dialogue_Intro_1";
    auto& end = progress.AddNode<ProgressStateMachine::ProgressNode>();
    progress.Connect(line, "exit", end, "enter");
    // Makes line the current node, which is saved with the graph; after loading, Continue follows
    // exit to end.
    line.OnEnter();
    const auto reloaded = LoadGraph(SaveGraph(progress));
    auto& steps = dynamic_cast<ProgressStateMachine::ProgressGraph&>(*reloaded);
    EXPECT_EQ(steps.current->Guid(), line.Guid());
    steps.Continue();
    EXPECT_EQ(steps.current->Guid(), end.Guid());
}

TEST(DesignGraphFileTest, AFileThatIsNoGraphIsRefusedWithTheReason) {
    struct Case {
        std::string_view File;
        std::string_view Reason;
    };
    // The entries range from broken JSON through node kinds and member types to the connections.
    // Where both ends of a connection are unknown, the message names the from node. In the last
    // entry the input does exist on an AreaNode, so the missing output is what is refused.
    const Case cases[] = {
        {"{", "The file is no JSON"},
        {"[]", "The file should hold one object"},
        {R"({"graph": "Flowchart"})", "Flowchart is no kind of graph"},
        {R"({"graph": "HotspotChart", "nodes": [{"kind": "RelayNode"}]})", "holds no node of the kind RelayNode"},
        {R"({"graph": "HotspotChart", "nodes": [{"kind": "MergeGoalNode", "hotspotId": "Nowhere"}]})",
         "Nowhere is no HotspotId"},
        {R"({"graph": "HotspotChart", "nodes": [{"kind": "MergeGoalNode", "weight": "heavy"}]})",
         "The member weight should be number"},
        {R"({"graph": "HotspotChart", "nodes": [{"guid": "a", "kind": "SearchNode"}, {"guid": "a", "kind": "SearchNode"}]})",
         "Two nodes have the id a"},
        {R"({"graph": "HotspotChart", "connections": [{"from": "x", "output": "nextNodes", "to": "y"}]})",
         "names the node x,"},
        {R"({"graph": "HotspotChart", "nodes": [{"guid": "a", "kind": "SearchNode"}, {"guid": "b", "kind": "AreaNode"}],
             "connections": [{"from": "a", "output": "nextNodes", "to": "b", "input": "firstHotspotNode"}]})",
         "SearchNode has no output nextNodes"},
    };
    for (const Case& test : cases) {
        try {
            LoadGraph(test.File);
            // Reached only if nothing was thrown. An exception of another type passes the handler
            // and fails the test as well.
            ADD_FAILURE() << "loaded " << test.File;
        } catch (const InvalidDataException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(test.Reason))) << test.File;
        }
    }
}

} // namespace
} // namespace GameLogic::Design
