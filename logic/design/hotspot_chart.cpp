/*
 * Works out what a chart of connected hotspot nodes adds up to: which nodes an area reaches, what
 * their goals cost in base items, and how difficulty builds up along the connections. Selection
 * weights and area validation both rest on the same breadth-first walk, FetchConnectedNodes, which
 * follows nextNodes from a start node. ValidateArea stores its findings in the AreaNode, and the
 * graph's GetHotspotDefinitions reads them from there, so it yields nothing until a validation has
 * succeeded. Nodes are handled through plain pointers that belong to the graph's lists, not to the
 * results returned here.
 */
#include "logic/design/hotspot_chart.h"

#include <algorithm>

#include "logic/board/merge_math.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"

namespace GameLogic::HotspotChart {

using namespace Vantor;

namespace {

constexpr int64_t MergeCopies = 2;

// Nodes of another kind are dropped silently and the rest keep their order, so callers never see a
// null entry.
template <class Node>
std::vector<Node*> OfKind(const std::vector<Design::DesignNode*>& nodes) {
    std::vector<Node*> found;
    for (Design::DesignNode* node : nodes) {
        if (auto* ofKind = dynamic_cast<Node*>(node)) found.push_back(ofKind);
    }
    return found;
}

// The first pair of an item type wins and later ones are ignored: A x1, B x2, A x3 gives A 1, B 2.
// PairLines, by contrast, prints all three.
ItemCounts ByItemType(const std::vector<HotspotNodeItemPair>& pairs) {
    ItemCounts counts;
    for (const HotspotNodeItemPair& pair : pairs) {
        if (std::ranges::find(counts, pair.itemType, &std::pair<ItemType, int32_t>::first) != counts.end()) continue;
        counts.emplace_back(pair.itemType, pair.count);
    }
    return counts;
}

std::string PairLines(const std::vector<HotspotNodeItemPair>& pairs) {
    std::string text;
    for (const HotspotNodeItemPair& pair : pairs) text += Format("{0} x{1}\n", pair.itemType, pair.count);
    return text;
}

// Sums repeats, unlike ByItemType. Entries stay in order of first appearance, which is also the
// order of the lines CountLines prints.
void AddCount(ItemCounts& counts, ItemType itemType, int32_t count) {
    auto found = std::ranges::find(counts, itemType, &std::pair<ItemType, int32_t>::first);
    if (found == counts.end()) {
        counts.emplace_back(itemType, count);
    } else {
        found->second += count;
    }
}

std::string CountLines(const ItemCounts& counts) {
    std::string text;
    for (const auto& [itemType, count] : counts) text += Format("{0} : {1}\n", itemType, count);
    return text;
}

// Only the value is lowered here, so the keyword must arrive in lower case or it can't match.
bool NameContains(auto value, std::string_view keyword) {
    return ToLowerInvariant(Format("{0}", value)).find(keyword) != std::string::npos;
}

} // namespace

HotspotNode::HotspotNode() {
    AddPort(std::string(PreviousNodesPort), Design::PortDirection::Input);
    AddPort(std::string(NextNodesPort), Design::PortDirection::Output);
}

std::vector<HotspotNode*> HotspotNode::previousNodes() const {
    return OfKind<HotspotNode>(ConnectedNodes(PreviousNodesPort));
}

std::vector<HotspotNode*> HotspotNode::nextNodes() const {
    return OfKind<HotspotNode>(ConnectedNodes(NextNodesPort));
}

int32_t MergeGoalNode::GetHotspotDifficulty() const {
    int32_t difficulty = 0;
    for (const auto& [itemType, count] : GetRequirements()) difficulty += ItemValues::Get(itemType);
    return difficulty;
}

ItemCounts MergeGoalNode::GetRequirements() const {
    return ByItemType(Requirements);
}

ItemCounts MergeGoalNode::GetRewards() const {
    return ByItemType(Rewards);
}

std::string MergeGoalNode::RequirementsToString() const {
    return PairLines(Requirements);
}

std::string MergeGoalNode::RewardsToString() const {
    return PairLines(Rewards);
}

std::vector<HotspotId> MergeGoalNode::GetNextHotspots() const {
    std::vector<HotspotId> ids;
    for (const HotspotNode* node : nextNodes()) ids.push_back(node->hotspotId);
    return ids;
}

// Selecting a goal makes it the zero point for the goals downstream. With S selected and S -> A ->
// B, where A has difficulty 5 and B has 3, A gets 5 + 0 = 5 and B gets 3 + 5 = 8. Setting the same
// state again does nothing, and deselecting leaves the weights as they are.
void MergeGoalNode::SetSelected(bool state) {
    if (state == IsSelected) return;
    IsSelected = state;
    if (!state) return;

    weight = 0;
    EngineLog::Write(EngineLogType::Log, "CALCULATING RES");
    for (HotspotNode* node : HotspotGraph::FetchConnectedNodes(this)) {
        auto* goal = dynamic_cast<MergeGoalNode*>(node);
        // The walk returns the selected node too; skipping it keeps its weight at 0 even when a
        // cycle leads back to it.
        if (!goal || goal == this) continue;
        // Predecessors that this pass has not reached yet still hold their earlier weight.
        int32_t total = goal->GetHotspotDifficulty();
        for (const HotspotNode* previous : goal->previousNodes()) {
            if (const auto* previousGoal = dynamic_cast<const MergeGoalNode*>(previous)) total += previousGoal->weight;
        }
        goal->weight = total;
    }
}

void AreaLockNode::InitializeFromDefinition(HotspotId id, const HotspotDefinition& definition) {
    hotspotId = id;
    unlocks = definition.OpensAfterCompletion.HasValue() ? *definition.OpensAfterCompletion : std::vector<HotspotId>{};
}

AreaNode::AreaNode() {
    AddPort(std::string(FirstHotspotPort), Design::PortDirection::Input);
    AddPort("output", Design::PortDirection::Output);
}

// The cached pointer becomes null when the port's input is not a HotspotNode.
void AreaNode::OnConnectionChanged(std::string_view port) {
    if (port != FirstHotspotPort) return;
    firstHotspotNode = dynamic_cast<HotspotNode*>(InputValue(FirstHotspotPort));
}

bool AreaNode::ValidateArea(const ItemChainPosition& chain) {
    invalidNodes.clear();
    // Reads the port again so that the walk below starts from the current connection, not from an
    // earlier cached one.
    OnConnectionChanged(FirstHotspotPort);

    // With no first hotspot the list is empty, so all hotspot nodes in the graph count as stray.
    connectedNodes = HotspotGraph::FetchConnectedNodes(firstHotspotNode);
    connectedNodeCount = static_cast<int32_t>(connectedNodes.size());

    strayNodes.clear();
    for (HotspotNode* node : Graph().NodesOf<HotspotNode>()) {
        if (std::ranges::find(connectedNodes, node) == connectedNodes.end()) strayNodes.push_back(node);
    }
    invalidNodes.insert(invalidNodes.end(), strayNodes.begin(), strayNodes.end());

    duplicateNodes.clear();
    for (HotspotNode* node : connectedNodes) {
        const auto sameId = [&](const HotspotNode* other) { return other->hotspotId == node->hotspotId; };
        // The count includes the node itself, hence more than 1. Every holder of a shared id is
        // listed: two nodes with the same id give two entries.
        if (std::ranges::count_if(connectedNodes, sameId) > 1) duplicateNodes.push_back(node);
    }

    // Needs the fresh connectedNodes, and runs even if the area turns out invalid.
    TotalUsedItems(chain);
    isValidated = strayNodes.empty() && duplicateNodes.empty();
    return isValidated;
}

void AreaNode::TotalUsedItems(const ItemChainPosition& chain) {
    baseRequirementItems.clear();
    baseRewardItems.clear();
    const auto addInBaseItems = [&](ItemCounts& totals, const ItemCounts& counts) {
        for (const auto& [itemType, count] : counts) {
            // Converting to base items lets different levels of one chain share a total. If an
            // item needs 4 base items, a count of 3 adds 12 to its chain's base type.
            const auto baseItems = MergeMath::BaseItemsNeeded(chain.LevelOfItem(itemType), MergeCopies);
            AddCount(totals, chain.BaseItemType(itemType), static_cast<int32_t>(count * baseItems));
        }
    };
    for (HotspotNode* node : connectedNodes) {
        const auto* goal = dynamic_cast<const MergeGoalNode*>(node);
        if (!goal) continue;
        addInBaseItems(baseRequirementItems, goal->GetRequirements());
        addInBaseItems(baseRewardItems, goal->GetRewards());
    }
    RequirementsToString = CountLines(baseRequirementItems);
    RewardsToString = CountLines(baseRewardItems);
}

std::vector<MergeGoalNode*> SearchNode::Search() const {
    // A blank keyword becomes empty text, which is found in every name, so all goals match.
    const std::string wanted = ToLowerInvariant(Trim(keyword));
    std::vector<MergeGoalNode*> found;
    for (MergeGoalNode* goal : Graph().NodesOf<MergeGoalNode>()) {
        const auto matches = [&](const std::vector<HotspotNodeItemPair>& pairs) {
            return std::ranges::any_of(pairs, [&](const auto& pair) { return NameContains(pair.itemType, wanted); });
        };
        if (NameContains(goal->hotspotId, wanted) || matches(goal->Requirements) || matches(goal->Rewards))
            found.push_back(goal);
    }
    return found;
}

// Null means either no area or several; only the second case is logged. Callers treat both alike
// and return empty results.
AreaNode* HotspotGraph::GetAreaNode() const {
    const std::vector<AreaNode*> areas = NodesOf<AreaNode>();
    if (areas.size() > 1) {
        EngineLog::Write(EngineLogType::Error,
                         Format("There is more than one AreaNode in {0} graph.", areas.front()->titleId));
        return nullptr;
    }
    return areas.empty() ? nullptr : areas.front();
}

std::vector<std::pair<HotspotId, std::optional<HotspotDefinition>>> HotspotGraph::GetHotspotDefinitions() const {
    std::vector<std::pair<HotspotId, std::optional<HotspotDefinition>>> definitions;
    const AreaNode* area = GetAreaNode();
    if (!area || !area->isValidated) return definitions;
    for (const HotspotNode* node : area->connectedNodes)
        definitions.emplace_back(node->GetHotspotId(), node->GetHotspotDefinition());
    return definitions;
}

std::string HotspotGraph::GetAreaTitleId() const {
    const AreaNode* area = GetAreaNode();
    return area ? area->titleId : "";
}

// Returns the start first, then nodes by distance, each once: S -> A, S -> B, A -> C and B -> C
// give S, A, B, C. SetSelected relies on this order to reach nearer goals first. A null start
// gives an empty list.
std::vector<HotspotNode*> HotspotGraph::FetchConnectedNodes(HotspotNode* start) {
    std::vector<HotspotNode*> work{start};
    std::vector<HotspotNode*> result;
    while (!work.empty()) {
        HotspotNode* node = work.front();
        work.erase(work.begin());
        if (!node) continue;
        // Expanding a node a second time would go round a cycle for ever.
        if (std::ranges::find(result, node) != result.end()) continue;
        result.push_back(node);
        for (HotspotNode* next : node->nextNodes()) {
            // Skips nodes already waiting; those already expanded are caught by the check against
            // result.
            if (std::ranges::find(work, next) == work.end()) work.push_back(next);
        }
    }
    return result;
}

} // namespace GameLogic::HotspotChart
