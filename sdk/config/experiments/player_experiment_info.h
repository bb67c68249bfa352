// An experiment as the server config describes it. The control group is not among its variants.
#pragma once

#include <string>
#include <vector>

#include "sdk/config/entries/game_config_entry.h"
#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/core/references/game_config_data.h"

namespace Vantor {

struct FullGameConfigPatch;

struct PlayerExperimentInfo : IGameConfigData<PlayerExperimentId>, IGameConfigPostLoad {
    struct Variant {
        ExperimentVariantId Id;
        std::string AnalyticsId;
        /// Not stored here: `FullGameConfig` attaches it from the full archive.
        Shared<const FullGameConfigPatch> ConfigPatch;
    };

    PlayerExperimentId ExperimentId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    Nullable<OrderedDictionary<ExperimentVariantId, Variant>> Variants;
    Nullable<std::string> ExperimentAnalyticsId;
    Nullable<std::string> ControlVariantAnalyticsId;

    // The parallel columns of a sheet, which `PostLoad` turns into `Variants`.
    Nullable<std::vector<ExperimentVariantId>> VariantId;
    Nullable<std::vector<std::string>> VariantAnalyticsId;

    PlayerExperimentId ConfigKey() const { return ExperimentId; }
    void PostLoad() override;
};
VANT_DECLARE(PlayerExperimentInfo);
VANT_DECLARE(PlayerExperimentInfo::Variant);

} // namespace Vantor
