// Whether a feature is switched on, and what a player must have done to glimpse it and to use it.
#pragma once

#include "logic/config/game_feature_id.h"
#include "logic/player/requirements/player_requirement.h"

namespace GameLogic {

class IConfigurationResolver;

struct GameFeatureSetting : IGameConfigData<GameFeatureId> {
    GameLogic::GameFeatureId GameFeatureId = GameLogic::GameFeatureId::None;
    bool IsEnabled = false;
    Nullable<RequirementList> PreviewRequirements;
    Nullable<RequirementList> UnlockRequirements;

    GameLogic::GameFeatureId ConfigKey() const { return GameFeatureId; }
    bool IsFeatureUnlocked(const PlayerModel& player) const;
    bool IsFeatureInPreview(const PlayerModel& player) const;
    /// Those of the preview first.
    RequirementList GetAllRequirements() const;
    /// For developers.
    void CompleteAllRequirements(PlayerModel& player) const;
};
VANT_DECLARE(GameFeatureSetting);

/// The sheet row. Each four columns run in parallel, one element for each requirement.
struct GameFeatureSettingSource {
    GameLogic::GameFeatureId GameFeatureId = GameLogic::GameFeatureId::None;
    bool IsEnabled = false;
    std::vector<std::string> PreviewRequirementType;
    std::vector<std::string> PreviewRequirementId;
    std::vector<int32_t> PreviewRequirementAmount;
    std::vector<std::string> PreviewRequirementAux0;
    std::vector<std::string> UnlockRequirementType;
    std::vector<std::string> UnlockRequirementId;
    std::vector<int32_t> UnlockRequirementAmount;
    std::vector<std::string> UnlockRequirementAux0;

    GameFeatureSetting ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GameFeatureSettingSource);

} // namespace GameLogic
