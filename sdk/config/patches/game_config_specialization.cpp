#include "sdk/config/patches/game_config_specialization.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

const std::vector<ExperimentVariantId>& SlotsOf(const GameConfigSpecializationKey& key, size_t experimentCount) {
    const size_t slotCount = key.VariantIds.OrEmpty().size();
    if (slotCount < experimentCount) {
        throw IndexOutOfRangeException(
            Format("The specialization key has {0} slots for {1} experiments", slotCount, experimentCount));
    }
    return key.VariantIds.OrEmpty();
}

} // namespace

VANT_STRUCT(GameConfigSpecializationKey, "Vantor.Core.Config",
    Member(1, VariantIds, AsArray));

VANT_CLASS(GameConfigSpecializationPatches, "Vantor.Core.Config",
    Member(1, Version),
    Member(2, Patches));

int32_t GameConfigSpecializationKey::GetHashCode() const {
    constexpr uint32_t Factor = 2551;
    uint32_t hash = 0;
    for (const ExperimentVariantId id : VariantIds.OrEmpty()) {
        hash = hash * Factor + (id ? static_cast<uint32_t>(id.GetHashCode()) : 0);
    }
    return static_cast<int32_t>(hash);
}

GameConfigSpecializationPatches GameConfigSpecializationPatches::FromBytes(std::span<const uint8_t> bytes) {
    return VantSerialization::DeserializeTagged<Nullable<GameConfigSpecializationPatches>>(bytes).Value();
}

std::vector<uint8_t> GameConfigSpecializationPatches::ToBytes() const {
    return VantSerialization::SerializeTagged(*this, VantSerializationFlags::IncludeAll);
}

GameConfigSpecializationKey GameConfigSpecializationPatches::CreateKeyFromAssignment(
    const OrderedDictionary<PlayerExperimentId, ExperimentVariantId>& assignment) const {
    std::vector<ExperimentVariantId> slots;
    for (const auto& [experimentId, variants] : Patches) {
        const ExperimentVariantId variantId = assignment.GetValueOrDefault(experimentId);
        if (variantId && !variants.ContainsKey(variantId)) {
            throw InvalidOperationException(Format(
                "cannot create specialization key, unknown variant {0} in experiment {1}", variantId, experimentId));
        }
        slots.push_back(variantId);
    }
    return {std::move(slots)};
}

std::vector<GameConfigPatchEnvelope> GameConfigSpecializationPatches::GetPatchesForSpecialization(
    const GameConfigSpecializationKey& key) const {
    auto slot = SlotsOf(key, Patches.size()).begin();
    std::vector<GameConfigPatchEnvelope> envelopes;
    for (const VariantPatches& variants : Patches.Values()) {
        const ExperimentVariantId variantId = *slot++;
        if (variantId) envelopes.push_back(GameConfigPatchEnvelope::Deserialize(variants[variantId].Value()));
    }
    return envelopes;
}

std::vector<GameConfigSpecializationKeyUtil::BuildStep>
GameConfigSpecializationKeyUtil::EnumerateSpecializationBuildSteps(const GameConfigSpecializationKey& key,
                                                                   const std::vector<PlayerExperimentId>& experiments) {
    const std::vector<ExperimentVariantId>& slots = SlotsOf(key, experiments.size());
    std::vector<ExperimentVariantId> slotsSoFar(slots.size());
    std::vector<BuildStep> steps = {{{slotsSoFar}, {}}};
    for (size_t i = 0; i < experiments.size(); ++i) {
        if (!slots[i]) continue;
        slotsSoFar[i] = slots[i];
        steps.push_back({{slotsSoFar}, {experiments[i], slots[i]}});
    }
    return steps;
}

} // namespace Vantor
