// The config that only the server and the build see, as far as the SDK knows it.
#pragma once

#include "sdk/config/experiments/player_experiment_info.h"
#include "sdk/config/game_config_base.h"
#include "sdk/core/collections/ordered_set.h"

namespace Vantor {

class IServerGameConfig : public GameConfigBase {
public:
    GameConfigLibrary<PlayerExperimentId, PlayerExperimentInfo> PlayerExperiments;

    /// Every variant of every experiment, in config order.
    OrderedSet<ExperimentVariantPair> ConfiguredVariants() const {
        OrderedSet<ExperimentVariantPair> variants;
        for (const auto& [experimentId, experiment] : PlayerExperiments) {
            for (const ExperimentVariantId variantId : experiment.Variants->Keys())
                variants.Add({experimentId, variantId});
        }
        return variants;
    }
};

using ServerGameConfigBase = IServerGameConfig;

} // namespace Vantor
