// One task on the estate map. A hotspot becomes visible once all that open it are completed, and is completed in turn
// by meeting its requirements.
#pragma once

#include <string>
#include <vector>

#include "logic/board/merge_board_id.h"
#include "logic/player/requirements/player_requirement.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/player/story/director_action.h"
#include "sdk/core/enum.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

VANT_ENUM(HotspotType, Undefined = 0, MergeGoal = 1, MergeGrid = 2, UnlockArea = 3, EndOfContent = 4);

struct HotspotDefinition : IGameConfigData<HotspotId> {
    HotspotId Id{};
    HotspotType Type = HotspotType::Undefined;
    Nullable<std::string> TitleId;
    Nullable<std::string> Area;
    GameLogic::MergeBoardId MergeBoardId;
    Nullable<RequirementList> Requirements;
    Nullable<std::vector<HotspotId>> OpensAfterCompletion;
    Nullable<RewardList> Rewards;
    /// For `UnlockArea` only.
    int32_t UnlockedAtLevel = 0;
    Nullable<DirectorActionList> CompletionActions;
    /// Run later than the completion, by a `DelayFinalizationToBoard` among its actions.
    Nullable<DirectorActionList> FinalizationActions;
    Nullable<DirectorActionList> AppearActions;

    HotspotId ConfigKey() const { return Id; }
};
VANT_DECLARE(HotspotDefinition);

struct HotspotDefinitionSource {
    HotspotId Id{};
    HotspotType Type = HotspotType::Undefined;
    Nullable<std::string> Area;
    Nullable<std::string> TitleId;
    GameLogic::MergeBoardId MergeBoardId;
    std::vector<std::string> RewardType;
    std::vector<std::string> RewardId;
    std::vector<std::string> RewardAux0;
    std::vector<int32_t> RewardAmount;
    std::vector<std::string> RequirementType;
    std::vector<std::string> RequirementId;
    std::vector<int32_t> RequirementAmount;
    std::vector<std::string> RequirementAux0;
    std::vector<HotspotId> OpenedHotspotId;
    int32_t UnlockedAtLevel = 0;
    std::vector<std::string> CompleteAction;
    std::vector<std::string> FinalizeAction;
    std::vector<std::string> AppearAction;

    HotspotId ConfigKey() const { return Id; }
    HotspotDefinition ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(HotspotDefinitionSource);

} // namespace GameLogic
