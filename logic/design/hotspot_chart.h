// The chart of a map area's tasks: each task's node leads to the tasks that its completion opens, starting from the
// area's first task. The chart checks that every task is reached once, totals what the merge goals ask for and give,
// weighs the goals and searches them. An editing tool; the game reads its tasks from the config alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/design/design_graph.h"
#include "logic/design/item_relations.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace GameLogic::HotspotChart {

inline constexpr std::string_view PreviousNodesPort = "previousNodes";
inline constexpr std::string_view NextNodesPort = "nextNodes";
inline constexpr std::string_view FirstHotspotPort = "firstHotspotNode";

struct HotspotNodeItemPair {
    ItemType itemType = ItemType::None;
    int32_t count = 0;

    bool operator==(const HotspotNodeItemPair&) const = default;
};

class HotspotNode : public Design::DesignNode {
public:
    HotspotId hotspotId = HotspotId::None;
    bool IsSelected = false;

    /// Read from the ports each time: the hotspot nodes connected to them, in connection order.
    std::vector<HotspotNode*> previousNodes() const;
    std::vector<HotspotNode*> nextNodes() const;

    virtual HotspotId GetHotspotId() const { return hotspotId; }
    virtual int32_t GetHotspotDifficulty() const = 0;
    virtual void InitializeFromDefinition(HotspotId id, const HotspotDefinition& definition) = 0;
    virtual std::optional<HotspotDefinition> GetHotspotDefinition() const = 0;

protected:
    HotspotNode();
};

class MergeGoalNode final : public HotspotNode {
public:
    std::vector<HotspotNodeItemPair> Requirements;
    std::vector<HotspotNodeItemPair> Rewards;
    /// The difficulty summed along the chain from the goal that was selected last.
    int32_t weight = 0;
    std::string title;

    std::string_view Kind() const override { return "MergeGoalNode"; }
    Design::DesignNode* OutputValue(std::string_view) override { return this; }

    /// The sum of the worths of the item types that it asks for.
    int32_t GetHotspotDifficulty() const override;
    /// A merge goal of the chart neither reads nor builds a definition.
    void InitializeFromDefinition(HotspotId, const HotspotDefinition&) override {}
    std::optional<HotspotDefinition> GetHotspotDefinition() const override { return std::nullopt; }

    /// By item type, in order; a second pair of a type is ignored.
    ItemCounts GetRequirements() const;
    ItemCounts GetRewards() const;
    /// One line "type xcount" a pair.
    std::string RequirementsToString() const;
    std::string RewardsToString() const;
    std::vector<HotspotId> GetNextHotspots() const;
    void SetRewards(std::vector<HotspotNodeItemPair> rewards) { Rewards = std::move(rewards); }

    /// Selecting a goal weighs every goal that it leads to by the difficulty along the way.
    void SetSelected(bool state);
};

class AreaLockNode final : public HotspotNode {
public:
    static constexpr int32_t LevelRequirement = 2147483647;

    std::vector<HotspotId> unlocks;

    std::string_view Kind() const override { return "AreaLockNode"; }

    int32_t GetHotspotDifficulty() const override { return 0; }
    void InitializeFromDefinition(HotspotId id, const HotspotDefinition& definition) override;
    std::optional<HotspotDefinition> GetHotspotDefinition() const override { return std::nullopt; }
};

/// The root of an area, which is not a task itself. Its input takes the area's first task.
class AreaNode final : public Design::DesignNode {
public:
    std::string titleId;
    HotspotNode* firstHotspotNode = nullptr;
    bool isValidated = false;
    int32_t connectedNodeCount = 0;
    std::vector<HotspotNode*> connectedNodes;
    std::vector<HotspotNode*> strayNodes;
    std::vector<HotspotNode*> duplicateNodes;
    std::vector<HotspotNode*> invalidNodes;
    /// What the connected merge goals ask for and give, in base items.
    ItemCounts baseRequirementItems;
    ItemCounts baseRewardItems;
    std::string RequirementsToString;
    std::string RewardsToString;

    AreaNode();

    std::string_view Kind() const override { return "AreaNode"; }
    Design::DesignNode* OutputValue(std::string_view) override { return firstHotspotNode; }

    /// True when every hotspot node of the graph is reached once from the first.
    bool ValidateArea(const ItemChainPosition& chain = ItemChainPosition::EditingHelpers());

    const std::vector<HotspotNode*>& GetInvalidNodes() const { return invalidNodes; }
    const std::vector<HotspotNode*>& GetConnectedHotspotNodes() const { return connectedNodes; }
    const std::vector<HotspotNode*>& GetStrayNodes() const { return strayNodes; }
    const std::vector<HotspotNode*>& GetDuplicateNodes() const { return duplicateNodes; }

protected:
    void OnConnectionChanged(std::string_view port) override;
    void OnAddedToGraph() override { ValidateArea(); }

private:
    void TotalUsedItems(const ItemChainPosition& chain);
};

class SearchNode final : public Design::DesignNode {
public:
    std::string keyword;

    std::string_view Kind() const override { return "SearchNode"; }

    /// The merge goals whose hotspot, or failing that an item they ask for or give, has the keyword in its name,
    /// regardless of case and of spaces around the keyword; each once, in graph order.
    std::vector<MergeGoalNode*> Search() const;
};

class HotspotGraph : public Design::DesignGraph {
public:
    /// The graph's one area node; none, with an error logged, when there are more.
    AreaNode* GetAreaNode() const;
    /// One entry for each connected node, in connection order; empty without a valid area.
    std::vector<std::pair<HotspotId, std::optional<HotspotDefinition>>> GetHotspotDefinitions() const;
    std::string GetAreaTitleId() const;

    /// Every hotspot node reachable from `start` through the nodes' next nodes, each once, in the order in which they
    /// are first reached. A cycle ends where it comes back.
    static std::vector<HotspotNode*> FetchConnectedNodes(HotspotNode* start);
};

} // namespace GameLogic::HotspotChart
