/*
 * Exercises design graph nodes in three ways: sections that bring their own ports, weighted random
 * choice, and progress along connected exits. Nodes are created through their graph's AddNode and
 * used by reference, and connections name their ports by text. The random tests first feed fixed
 * draws to GetValue, then let the node draw for itself from a seeded generator.
 */
#include "logic/design/sketch_nodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "logic/design/hotspot_chart.h"
#include "logic/design/progress_graph.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"

namespace GameLogic {
namespace {

using namespace Vantor;
using namespace HotspotChart;

std::vector<std::string> PortNames(const Design::DesignNode& node) {
    std::vector<std::string> names;
    for (const Design::DesignPort& port : node.Ports()) names.push_back(port.Name);
    return names;
}

TEST(ItemNodeTest, EachSectionBringsItsLevelInputAndItsSpawnAndDecayOutputs) {
    HotspotGraph graph;
    auto& node = graph.AddNode<ItemNode>();
    auto& next = graph.AddNode<ItemNode>();
    for (int i = 0; i < 3; ++i) node.AppendNewSection();
    next.AppendNewSection();

    ASSERT_EQ(node.Sections().size(), 3u);
    EXPECT_EQ(node.Sections()[2].level, 3);
    EXPECT_THAT(PortNames(node), testing::ElementsAre("Level1", "OnSpawn1", "OnDecay1", "Level2", "OnSpawn2",
                                                      "OnDecay2", "Level3", "OnSpawn3", "OnDecay3"));
    ASSERT_NE(node.GetDynamicPortByIndex("OnDecay", 2), nullptr);
    EXPECT_EQ(node.GetDynamicPortByIndex("OnDecay", 2)->Direction, Design::PortDirection::Output);

    // The connection starts at a port of the section about to go, so the removal has to drop the
    // connection too.
    graph.Connect(node, "OnSpawn3", next, "Level1");
    node.RemoveLastSection();
    EXPECT_EQ(node.Sections().size(), 2u);
    EXPECT_FALSE(node.HasPort("Level3") || node.HasPort("OnSpawn3") || node.HasPort("OnDecay3"));
    EXPECT_TRUE(graph.Connections().empty());

    // These two removals use up the remaining sections; a third has nothing to take and throws.
    node.RemoveLastSection();
    node.RemoveLastSection();
    EXPECT_THROW(node.RemoveLastSection(), ArgumentOutOfRangeException);
}

TEST(RandomNodeTest, ADrawFallsOnTheEntryWhoseShareOfTheTotalItReaches) {
    HotspotGraph graph;
    auto& node = graph.AddNode<RandomNode>();
    node.SetFractionProbabilities({1, 1, 2});
    EXPECT_EQ(node.TotalWeight(), 4);

    struct Case {
        float Draw;
        const char* Port;
    };
    // The weights 1, 1, 2 split the total of 4 into 0 to 1, 1 to 2 and 2 to 4. A draw on a border
    // belongs to the entry that starts there, so 1 picks entry 1 and not entry 0.
    for (const Case test :
         {Case{0, "fractionProbabilities 0"}, Case{0.5f, "fractionProbabilities 0"}, Case{1, "fractionProbabilities 1"},
          Case{1.5f, "fractionProbabilities 1"}, Case{3.9f, "fractionProbabilities 2"}}) {
        ASSERT_NE(node.GetValue(test.Draw), nullptr) << test.Draw;
        EXPECT_EQ(node.GetValue(test.Draw)->Name, test.Port);
    }
    // The draw includes the total, which falls past the last entry.
    EXPECT_EQ(node.GetValue(4), nullptr);

    // A new list replaces the old ports instead of adding to them: three entries shrink to one,
    // and input stays.
    node.SetFractionProbabilities({3});
    EXPECT_THAT(PortNames(node), testing::ElementsAre("input", "fractionProbabilities 0"));
}

TEST(RandomNodeTest, ItsOwnDrawsReachBothEndsAndChooseTheEntriesByTheirWeights) {
    std::mt19937 random(7);
    // Both start at the opposite end of the range, so the draws themselves have to move them.
    float lowest = 1;
    float highest = 0;
    for (int index = 0; index < 20000; ++index) {
        const float draw = RandomNode::Draw(1, random);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(RandomNode::Draw(0, random), 0);

    HotspotGraph graph;
    auto& node = graph.AddNode<RandomNode>();
    node.SetFractionProbabilities({1, 1, 2});
    std::map<std::string, int> chosen;
    for (int index = 0; index < 4000; ++index) {
        // A draw equal to the total gives no port, so the result is tested before it is counted.
        if (const Design::DesignPort* port = node.GetValue(random)) ++chosen[port->Name];
    }
    // Shares of 1, 1 and 2 in 4 give 1000, 1000 and 2000 of 4000 draws. The standard deviation of
    // such counts is about 27 to 32, so 150 leaves ample room for chance.
    EXPECT_NEAR(chosen["fractionProbabilities 0"], 1000, 150);
    EXPECT_NEAR(chosen["fractionProbabilities 1"], 1000, 150);
    EXPECT_NEAR(chosen["fractionProbabilities 2"], 2000, 150);

    // With nothing to weigh, every draw is the total and chooses nothing.
    node.SetFractionProbabilities({0, 0});
    EXPECT_EQ(node.GetValue(), nullptr);
}

TEST(ProgressGraphTest, OnlyTheCurrentNodeMovesOnAndOnlyAlongItsExit) {
    std::vector<std::string> warnings;
    const Subscription redirection = EngineLog::Redirect([&](EngineLogType type, std::string_view text) {
        if (type == EngineLogType::Warning) warnings.emplace_back(text);
    });
    ProgressStateMachine::ProgressGraph graph;
    auto& first = graph.AddNode<ProgressStateMachine::DialogueNode>();
    auto& second = graph.AddNode<ProgressStateMachine::ProgressNode>();
    graph.Connect(first, "exit", second, "enter");

    // No node is current before OnEnter, so this call only warns and leaves the graph without one.
    first.MoveNext();
    EXPECT_EQ(graph.current, nullptr);
    first.OnEnter();
    second.MoveNext();
    EXPECT_EQ(graph.current, &first);
    graph.Continue();
    EXPECT_EQ(graph.current, &second);
    // The second node's exit leads nowhere, so the graph warns and stays on it.
    graph.Continue();
    EXPECT_EQ(graph.current, &second);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Node isn't active", "Node isn't active", "Node isn't connected"}));
}

} // namespace
} // namespace GameLogic
