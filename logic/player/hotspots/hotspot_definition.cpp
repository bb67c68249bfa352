/*
 * Converts a hotspot row from the config sheets into the definition used by the game. The row
 * keeps rewards, requirements and actions as separate columns; ToConfigData combines them into
 * resolved rewards, requirements and three sets of parsed actions, and copies the rest unchanged.
 */
#include "logic/player/hotspots/hotspot_definition.h"

#include "logic/config/build/config_extensions.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(HotspotDefinition, "GameLogic.Hotspots",
    Member(1, Id),
    Member(2, Type),
    Member(3, TitleId),
    Member(4, Area),
    Member(5, MergeBoardId),
    Member(6, Requirements),
    Member(7, OpensAfterCompletion),
    Member(8, Rewards),
    Member(9, UnlockedAtLevel),
    Member(10, CompletionActions),
    Member(11, FinalizationActions),
    Member(12, AppearActions));

// Only Id is marked as a required column.
VANT_RECORD(HotspotDefinitionSource, "GameLogic.Hotspots",
    Field(Id, Attribute(RequiredColumn())),
    Field(Type),
    Field(Area),
    Field(TitleId),
    Field(MergeBoardId),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount),
    Field(RequirementType),
    Field(RequirementId),
    Field(RequirementAmount),
    Field(RequirementAux0),
    Field(OpenedHotspotId),
    Field(UnlockedAtLevel),
    Field(CompleteAction),
    Field(FinalizeAction),
    Field(AppearAction));

HotspotDefinition HotspotDefinitionSource::ToConfigData(IConfigurationResolver& resolver) const {
    HotspotDefinition hotspot;
    hotspot.Id = Id;
    hotspot.Type = Type;
    hotspot.TitleId = TitleId;
    hotspot.Area = Area;
    hotspot.MergeBoardId = MergeBoardId;
    // The four reward columns are resolved together, and HotspotCompleted is passed along as the
    // source of any currency among them.
    hotspot.Rewards = ConfigExtensions::ResolvePlayerRewards(RewardType, RewardId, RewardAux0, RewardAmount, resolver,
                                                             CurrencySource::HotspotCompleted);
    // The argument order differs from the rewards above: here the amount comes before the
    // auxiliary value, there it comes after.
    hotspot.Requirements =
        ConfigExtensions::ResolveRequirements(RequirementType, RequirementId, RequirementAmount, RequirementAux0);
    // The column names the hotspot that is opened, and the definition names the moment: it opens
    // once this one is completed.
    hotspot.OpensAfterCompletion = OpenedHotspotId;
    hotspot.UnlockedAtLevel = UnlockedAtLevel;
    // Each of the three moments has its own column and its own result, so an action written under
    // one does not run under another unless it is listed there as well.
    hotspot.CompletionActions = ParseActions(CompleteAction);
    hotspot.FinalizationActions = ParseActions(FinalizeAction);
    hotspot.AppearActions = ParseActions(AppearAction);
    return hotspot;
}

} // namespace GameLogic
