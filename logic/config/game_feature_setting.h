// Whether a feature is switched on, and what a player must have done to glimpse it and to use it.
#pragma once

#include "logic/config/game_feature_id.h"
#include "logic/vocabulary.h"

namespace GameLogic {

struct GameFeatureSetting : IGameConfigData<GameFeatureId> {
    using Requirements = std::vector<Shared<const PlayerRequirement>>;

    GameLogic::GameFeatureId GameFeatureId = GameLogic::GameFeatureId::None;
    bool IsEnabled = false;
    Nullable<Requirements> PreviewRequirements;
    Nullable<Requirements> UnlockRequirements;

    GameLogic::GameFeatureId ConfigKey() const { return GameFeatureId; }
    bool IsFeatureUnlocked(const PlayerModel& player) const;
    bool IsFeatureInPreview(const PlayerModel& player) const;
    /// Those of the preview first.
    Requirements GetAllRequirements() const;
    /// For developers.
    void CompleteAllRequirements(PlayerModel& player) const;
};
VANT_DECLARE(GameFeatureSetting);

/// The sheet row. Each four columns run in parallel, one element for each requirement.
struct GameFeatureSettingSource {
    using Column = std::vector<Nullable<std::string>>;

    GameLogic::GameFeatureId GameFeatureId = GameLogic::GameFeatureId::None;
    bool IsEnabled = false;
    Column PreviewRequirementType;
    Column PreviewRequirementId;
    Column PreviewRequirementAmount;
    Column PreviewRequirementAux0;
    Column UnlockRequirementType;
    Column UnlockRequirementId;
    Column UnlockRequirementAmount;
    Column UnlockRequirementAux0;

    GameFeatureSetting ToConfigData(const IGameConfigDataResolver& resolver) const;
};
VANT_DECLARE(GameFeatureSettingSource);

} // namespace GameLogic
