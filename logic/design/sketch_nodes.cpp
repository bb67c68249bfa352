/*
 * Keeps the ports of the sketching nodes in step with their data, and makes the weighted choice
 * among a random node's outputs. Ports are found by names built from a number, so sections and
 * weights are added and removed at the end, where no other port needs renaming.
 */
#include "logic/design/sketch_nodes.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic::HotspotChart {

using namespace Vantor;

namespace {

constexpr std::string_view LevelPort = "Level";
constexpr std::string_view OnSpawnPort = "OnSpawn";
constexpr std::string_view OnDecayPort = "OnDecay";

std::string Numbered(std::string_view id, size_t number) {
    return Format("{0}{1}", id, number);
}

} // namespace

void ItemNode::AppendNewSection() {
    // Section numbers start at 1, so the first section gets Level1, OnSpawn1 and OnDecay1. A port
    // that already has the name is kept.
    const size_t number = _sections.size() + 1;
    _sections.push_back({.level = static_cast<int32_t>(number)});
    const auto addIfMissing = [&](std::string_view id, Design::PortDirection direction) {
        std::string name = Numbered(id, number);
        if (!HasPort(name)) AddPort(std::move(name), direction);
    };
    addIfMissing(LevelPort, Design::PortDirection::Input);
    addIfMissing(OnSpawnPort, Design::PortDirection::Output);
    addIfMissing(OnDecayPort, Design::PortDirection::Output);
}

void ItemNode::RemoveLastSection() {
    if (_sections.empty()) throw ArgumentOutOfRangeException("The item node has no section to remove", "sections");
    // Read before the section goes, because the last section's number equals the count: with three
    // sections, the ports ending in 3 are removed.
    const size_t number = _sections.size();
    _sections.pop_back();
    for (const std::string_view id : {LevelPort, OnSpawnPort, OnDecayPort}) RemovePort(Numbered(id, number));
}

const Design::DesignPort* ItemNode::GetDynamicPortByIndex(std::string_view id, int32_t index) const {
    return FindPort(Format("{0}{1}", id, index));
}

RandomNode::RandomNode() {
    AddPort(std::string(InputPort), Design::PortDirection::Input);
}

std::string RandomNode::OutputName(size_t index) {
    return Format("fractionProbabilities {0}", index);
}

void RandomNode::SetFractionProbabilities(std::vector<float> weights) {
    // At most one of the two loops runs, and outputs below both sizes stay untouched. Going from 3
    // weights to 5 adds outputs 3 and 4. Both loops need the old size, so the weights are replaced
    // last.
    for (size_t index = weights.size(); index < _fractionProbabilities.size(); ++index) RemovePort(OutputName(index));
    for (size_t index = _fractionProbabilities.size(); index < weights.size(); ++index)
        AddPort(OutputName(index), Design::PortDirection::Output);
    _fractionProbabilities = std::move(weights);
}

float RandomNode::TotalWeight() const {
    float total = 0;
    for (const float weight : _fractionProbabilities) total += weight;
    return total;
}

const Design::DesignPort* RandomNode::GetValue(float draw) const {
    // With weights 1, 2 and 1, a draw of 2.5 leaves 1.5 after the first entry and falls on output
    // 1. An entry of weight 0 is passed over, even by a draw of 0.
    float remaining = draw;
    for (size_t index = 0; index < _fractionProbabilities.size(); ++index) {
        if (remaining < _fractionProbabilities[index]) return FindPort(OutputName(index));
        remaining -= _fractionProbabilities[index];
    }
    return nullptr;
}

float RandomNode::Draw(float total, std::mt19937& random) {
    // A whole number of steps scaled onto the total, so that both ends can come up.
    constexpr uint32_t Steps = 1u << 24;
    // The distribution includes both bounds, and a float holds every whole number up to 2^24
    // exactly, so the top step gives exactly the total.
    const uint32_t step = std::uniform_int_distribution<uint32_t>(0, Steps)(random);
    return total * (static_cast<float>(step) / static_cast<float>(Steps));
}

const Design::DesignPort* RandomNode::GetValue(std::mt19937& random) const {
    return GetValue(Draw(TotalWeight(), random));
}

const Design::DesignPort* RandomNode::GetValue() const {
    // Seeded once, on the first call, and shared by all random nodes.
    static std::mt19937 random{std::random_device{}()};
    return GetValue(random);
}

} // namespace GameLogic::HotspotChart
