/*
 * Turns the nodes of a task graph into config rows and reads rows back into nodes. A row takes the
 * id from its node and the area name from the graph's parameter; the tasks it opens come from the
 * wiring for a merge goal, but from a stored list for an area. Reading a row back fills the node's
 * own lists and leaves its id and connections as they were.
 */
#include "logic/design/hotspot_graph.h"

#include "logic/board/items/item_definition.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic::GraphTools {

using namespace Vantor;

namespace {

constexpr std::string_view TitlePrefix = "HotspotTitle_";

// Null when the node sits in a design graph of another kind, so callers check the result before
// asking for the area name.
const HotspotGraph* GraphOf(const Design::DesignNode& node) {
    return dynamic_cast<const HotspotGraph*>(&node.Graph());
}

} // namespace

const std::string* HotspotGraph::AreaName() const {
    const std::string* area = FindParameter(AreaParameter);
    return area && !area->empty() ? area : nullptr;
}

void HotspotGraph::Validate() {
    if (!FindParameter(AreaParameter)) SetParameter(AreaParameter, Name);
}

void HotspotGraph::Reset() {
    for (Design::DesignNode* node : Nodes()) RemoveNode(*node);
    SetParameter(AreaParameter, Name);
}

HotspotNode::HotspotNode() : _inputs{std::string(DefaultInput)}, _outputs{std::string(DefaultOutput)} {
    AddPort(std::string(DefaultInput), Design::PortDirection::Input);
    AddPort(std::string(DefaultOutput), Design::PortDirection::Output);
}

void HotspotNode::AddDynamicOutput(std::string name) {
    if (!OffersDynamicOutputs()) throw InvalidOperationException(Format("A {0} has one output only", Kind()));
    // The port takes a copy, since the name is still to be moved into the list. ConnectedHotspots
    // walks that list, so an output added through AddPort alone would not count there.
    AddPort(name, Design::PortDirection::Output);
    _outputs.push_back(std::move(name));
}

std::vector<HotspotId> HotspotNode::ConnectedHotspots() const {
    std::vector<HotspotId> ids;
    for (const std::string& output : _outputs) {
        // Outputs are walked in the order in which they were added, the default one first. A
        // target wired to two outputs is listed twice, and a connected node that is no hotspot
        // node is skipped.
        for (const Design::DesignNode* node : ConnectedNodes(output)) {
            if (const auto* hotspot = dynamic_cast<const HotspotNode*>(node)) ids.push_back(hotspot->hotspotId);
        }
    }
    return ids;
}

HotspotDefinition AreaNode::GetDefinition() const {
    HotspotDefinition definition;
    definition.Id = hotspotId;
    definition.Type = HotspotType::UnlockArea;
    // Without an area name, the title and the area keep the defaults of a fresh definition.
    if (const HotspotGraph* graph = GraphOf(*this); graph && graph->AreaName()) {
        definition.TitleId = std::string(TitlePrefix) + *graph->AreaName();
        definition.Area = *graph->AreaName();
    }
    definition.OpensAfterCompletion = unlocks;
    definition.UnlockedAtLevel = unlockedAtLevel;
    definition.CompletionActions = DirectorActionList{};
    definition.FinalizationActions = DirectorActionList{};
    definition.AppearActions = DirectorActionList{};
    return definition;
}

void AreaNode::SetDefinition(const HotspotDefinition& definition) {
    // A row without the list empties the unlocks instead of keeping the old ones; the unlock level
    // is not read back.
    unlocks = definition.OpensAfterCompletion.HasValue() ? *definition.OpensAfterCompletion : std::vector<HotspotId>{};
}

HotspotDefinition MergeGoalNode::GetDefinition() const {
    const HotspotGraph* graph = GraphOf(*this);
    const std::string area = graph && graph->AreaName() ? *graph->AreaName() : "";

    HotspotDefinition definition;
    definition.Id = hotspotId;
    definition.Type = HotspotType::MergeGoal;
    definition.TitleId = std::string(TitlePrefix) + area;
    definition.Area = area;
    RequirementList requirements;
    for (const ItemQuantity& requirement : Requirements)
        requirements.push_back(MakeShared<PlayerItemRequirement>(requirement.itemType, requirement.quantity));
    definition.Requirements = std::move(requirements);
    definition.OpensAfterCompletion = ConnectedHotspots();
    definition.UnlockedAtLevel = 0;
    definition.CompletionActions = DirectorActionList{};
    definition.FinalizationActions = DirectorActionList{};
    definition.AppearActions = DirectorActionList{};
    return definition;
}

void MergeGoalNode::SetDefinition(const HotspotDefinition& definition) {
    // Cleared first, so that reading a second row replaces the items of the first; a row without
    // requirements leaves none.
    Requirements.clear();
    if (definition.Requirements.HasValue()) {
        for (const auto& requirement : *definition.Requirements) {
            if (const auto* item = dynamic_cast<const PlayerItemRequirement*>(requirement.Get()))
                Requirements.push_back({item->ItemRef.Key(), item->Requirement});
        }
    }
    Rewards.clear();
    if (definition.Rewards.HasValue()) {
        for (const auto& reward : *definition.Rewards) {
            // The graph keeps which items a goal gives, not how many.
            if (const auto* item = dynamic_cast<const RewardItem*>(reward.Get()))
                Rewards.push_back({item->ItemRef.Key(), 1});
        }
    }
}

} // namespace GameLogic::GraphTools
