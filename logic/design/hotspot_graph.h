// An area's hotspot rows drawn as a graph: each task's node leads to the nodes of the tasks that its completion
// opens, and turns into its config row and back. An editing tool; the game reads its tasks from the config alone.
#pragma once

#include <string>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/design/design_graph.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace GameLogic::GraphTools {

struct ItemQuantity {
    ItemType itemType = ItemType::None;
    int32_t quantity = 0;

    bool operator==(const ItemQuantity&) const = default;
};

class HotspotGraph : public Design::DesignGraph {
public:
    static constexpr std::string_view AreaParameter = "Area";

    /// The name of the graph's file, which a new area takes.
    std::string Name;

    explicit HotspotGraph(std::string name = "") : Name(std::move(name)) {}

    /// The area's name, or none when the parameter is missing or empty.
    const std::string* AreaName() const;
    /// Gives the graph its area parameter, named after the graph, unless it has one.
    void Validate();
    /// Drops every node and sets the area parameter afresh.
    void Reset();
};

class HotspotNode : public Design::DesignNode {
public:
    static constexpr std::string_view DefaultInput = "In";
    static constexpr std::string_view DefaultOutput = "Out";

    HotspotId hotspotId = HotspotId::None;

    const std::vector<std::string>& inputs() const { return _inputs; }
    const std::vector<std::string>& outputs() const { return _outputs; }

    std::string_view Kind() const override { return "HotspotNode"; }
    Design::DesignNode* OutputValue(std::string_view) override { return this; }

    /// False for the kinds that lay out no outputs beyond the default one.
    virtual bool OffersDynamicOutputs() const { return true; }
    /// Throws for a kind that offers none.
    void AddDynamicOutput(std::string name);

    /// The hotspots of the nodes that the outputs lead to, in connection order.
    std::vector<HotspotId> ConnectedHotspots() const;

    HotspotNode();

private:
    std::vector<std::string> _inputs;
    std::vector<std::string> _outputs;
};

/// A node that turns into a config row and back.
class IConfigurableHotspotNode {
public:
    virtual ~IConfigurableHotspotNode() = default;

    virtual HotspotId Id() const = 0;
    virtual HotspotDefinition GetDefinition() const = 0;
    virtual void SetDefinition(const HotspotDefinition& definition) = 0;
};

class AreaNode final : public HotspotNode, public IConfigurableHotspotNode {
public:
    static constexpr int32_t NeverUnlocked = 2147483647;

    std::vector<HotspotId> unlocks;
    /// Also the area's level requirement.
    int32_t unlockedAtLevel = NeverUnlocked;

    std::string_view Kind() const override { return "AreaNode"; }
    bool OffersDynamicOutputs() const override { return false; }

    HotspotId Id() const override { return hotspotId; }
    HotspotDefinition GetDefinition() const override;
    /// Takes only what the area opens.
    void SetDefinition(const HotspotDefinition& definition) override;
};

class MergeGoalNode final : public HotspotNode, public IConfigurableHotspotNode {
public:
    std::vector<ItemQuantity> Requirements;
    std::vector<ItemQuantity> Rewards;

    std::string_view Kind() const override { return "MergeGoalNode"; }

    HotspotId Id() const override { return hotspotId; }
    /// The rewards stay in the graph: a row built from the node has none.
    HotspotDefinition GetDefinition() const override;
    /// Takes the item requirements and the item rewards, each reward as one item; other kinds are skipped.
    void SetDefinition(const HotspotDefinition& definition) override;
};

/// Lays out connections; it is a task of no kind.
class RelayHotspotNode final : public HotspotNode {
public:
    std::string_view Kind() const override { return "RelayNode"; }
    bool OffersDynamicOutputs() const override { return false; }
};

} // namespace GameLogic::GraphTools
