// The published patches of all experiment variants, and the key that picks one player's out of them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/config/patches/game_config_patch_envelope.h"
#include "sdk/core/ids/content_hash.h"

namespace Vantor {

struct GameConfigSpecializationKey {
    /// One slot for each experiment of the patch set, in its order. A null id means that no patch applies.
    Nullable<std::vector<ExperimentVariantId>> VariantIds;

    int32_t GetHashCode() const;
    bool operator==(const GameConfigSpecializationKey&) const = default;
};
VANT_DECLARE(GameConfigSpecializationKey);

struct GameConfigSpecializationPatches {
    /// Each variant's serialized `GameConfigPatchEnvelope`.
    using VariantPatches = OrderedDictionary<ExperimentVariantId, Nullable<std::vector<uint8_t>>>;
    using ExperimentPatches = OrderedDictionary<PlayerExperimentId, VariantPatches>;

    ContentHash Version;
    /// In the order in which the experiments' patches apply.
    ExperimentPatches Patches;

    static GameConfigSpecializationPatches FromContents(ContentHash version, ExperimentPatches patches) {
        return {version, std::move(patches)};
    }
    static GameConfigSpecializationPatches FromBytes(std::span<const uint8_t> bytes);
    std::vector<uint8_t> ToBytes() const;

    /// Experiments that have no patches are ignored; an unknown variant of one that has is refused.
    GameConfigSpecializationKey CreateKeyFromAssignment(
        const OrderedDictionary<PlayerExperimentId, ExperimentVariantId>& assignment) const;
    std::vector<GameConfigPatchEnvelope> GetPatchesForSpecialization(const GameConfigSpecializationKey& key) const;
};
VANT_DECLARE(GameConfigSpecializationPatches);

namespace GameConfigSpecializationKeyUtil {

struct BuildStep {
    GameConfigSpecializationKey Key;
    /// What this step adds to the one before it; null ids in the first.
    ExperimentVariantPair Added;
};

/// The way from the baseline to `key`, one variant at a time, for caches of partly specialized configs.
std::vector<BuildStep> EnumerateSpecializationBuildSteps(const GameConfigSpecializationKey& key,
                                                         const std::vector<PlayerExperimentId>& experiments);

} // namespace GameConfigSpecializationKeyUtil
} // namespace Vantor
