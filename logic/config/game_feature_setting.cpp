/*
 * Tells whether a feature is unlocked for a player or in preview, and builds the setting from its
 * sheet row. The two answers use separate requirement lists, and neither list matters while the
 * feature is switched off. The parallel columns become requirements during the config build, so
 * the questions asked in play read only finished lists.
 */
#include "logic/config/game_feature_setting.h"

#include "logic/config/build/config_extensions.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(GameFeatureSetting, "",
    Member(1, GameFeatureId),
    Member(2, IsEnabled),
    Member(5, PreviewRequirements),
    Member(6, UnlockRequirements));

// Only the id column is required, as a row without it would belong to no feature.
VANT_RECORD(GameFeatureSettingSource, "GameLogic.Config",
    Field(GameFeatureId, Attribute(RequiredColumn())),
    Field(IsEnabled),
    Field(PreviewRequirementType),
    Field(PreviewRequirementId),
    Field(PreviewRequirementAmount),
    Field(PreviewRequirementAux0),
    Field(UnlockRequirementType),
    Field(UnlockRequirementId),
    Field(UnlockRequirementAmount),
    Field(UnlockRequirementAux0));

bool GameFeatureSetting::IsFeatureUnlocked(const PlayerModel& player) const {
    return IsEnabled && PassesRequirements(UnlockRequirements, player);
}

// Does not look at the unlock list, so a feature can be unlocked and in preview at once.
bool GameFeatureSetting::IsFeatureInPreview(const PlayerModel& player) const {
    return IsEnabled && PassesRequirements(PreviewRequirements, player);
}

// Returns a new list and leaves both sources as they are. A null list counts as empty.
RequirementList GameFeatureSetting::GetAllRequirements() const {
    RequirementList all = PreviewRequirements.OrEmpty();
    AddAll(all, UnlockRequirements.OrEmpty());
    return all;
}

// Does not touch `IsEnabled`, so a feature that is switched off stays locked even afterwards.
void GameFeatureSetting::CompleteAllRequirements(PlayerModel& player) const {
    for (const auto& requirement : GetAllRequirements()) requirement->ForceComplete(player);
}

GameFeatureSetting GameFeatureSettingSource::ToConfigData(IConfigurationResolver& resolver) const {
    GameFeatureSetting setting;
    setting.GameFeatureId = GameFeatureId;
    setting.IsEnabled = IsEnabled;
    setting.PreviewRequirements = ConfigExtensions::ResolveRequirements(
        PreviewRequirementType, PreviewRequirementId, PreviewRequirementAmount, PreviewRequirementAux0);
    setting.UnlockRequirements = ConfigExtensions::ResolveRequirements(UnlockRequirementType, UnlockRequirementId,
                                                                       UnlockRequirementAmount, UnlockRequirementAux0);
    return setting;
}

} // namespace GameLogic
