// Nodes for sketching on a chart: an item chain with what each level spawns and decays into, a weighted random
// branch, and a free note. Editing tools only.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "logic/board/behaviours/spawning.h"
#include "logic/design/design_graph.h"

namespace GameLogic::HotspotChart {

/// One level of a sketched item chain.
struct ItemNodeSection {
    int32_t level = 0;
    bool spawns = false;
    bool decays = false;
    int32_t storageCapacity = 0;
    int32_t decayTimeInSeconds = 0;

    bool operator==(const ItemNodeSection&) const = default;
};

/// Section n has the input "Level" + n and the outputs "OnSpawn" + n and "OnDecay" + n, which lead to item nodes.
class ItemNode final : public Design::DesignNode {
public:
    std::string itemName;
    SpawnStyle spawnStyle = SpawnStyle::NoSpawn;

    std::string_view Kind() const override { return "ItemNode"; }
    Design::DesignNode* OutputValue(std::string_view) override { return this; }

    const std::vector<ItemNodeSection>& Sections() const { return _sections; }
    ItemNodeSection& Section(size_t index) { return _sections.at(index); }

    void AppendNewSection();
    /// Throws when there is no section.
    void RemoveLastSection();
    /// The port named `id` followed by `index`, or none.
    const Design::DesignPort* GetDynamicPortByIndex(std::string_view id, int32_t index) const;

private:
    std::vector<ItemNodeSection> _sections;
};

/// Picks one of its outputs "fractionProbabilities 0", "fractionProbabilities 1", … by their weights.
class RandomNode final : public Design::DesignNode {
public:
    static constexpr std::string_view InputPort = "input";

    RandomNode();

    std::string_view Kind() const override { return "RandomNode"; }

    /// The item node on the input, or none.
    DesignNode* input() const { return InputValue(InputPort); }

    const std::vector<float>& fractionProbabilities() const { return _fractionProbabilities; }
    /// Adds or removes outputs to give one for each weight.
    void SetFractionProbabilities(std::vector<float> weights);

    float TotalWeight() const;
    /// The output of the entry that `draw`, from 0 to the total weight inclusive, falls on. A draw equal to the
    /// total falls past the last entry and chooses none.
    const Design::DesignPort* GetValue(float draw) const;
    /// Draws from 0 to the total weight, both included, and takes the output that the draw falls on.
    const Design::DesignPort* GetValue(std::mt19937& random) const;
    const Design::DesignPort* GetValue() const;

    /// A draw from 0 to `total`, both ends included.
    static float Draw(float total, std::mt19937& random);

    static std::string OutputName(size_t index);

private:
    std::vector<float> _fractionProbabilities;
};

class MarkerNode final : public Design::DesignNode {
public:
    std::string note = "Write note here...";
    /// The file of a picture beside the note, or empty.
    std::string texture;

    std::string_view Kind() const override { return "MarkerNode"; }
};

} // namespace GameLogic::HotspotChart
