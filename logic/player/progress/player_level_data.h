// One player level: what it takes to leave it, and what leaving it gives.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

class IConfigurationResolver;

struct PlayerLevelData : IGameConfigData<int32_t> {
    int32_t Level = 0;
    int32_t NextLevelExperience = 0;
    Nullable<std::vector<Shared<const PlayerReward>>> Rewards;

    int32_t ConfigKey() const { return Level; }
};
VANT_DECLARE(PlayerLevelData);

/// The sheet row. The reward columns run in parallel, one element for each reward.
struct PlayerLevelDataSource {
    int32_t Level = 0;
    int32_t NextLevelExperience = 0;
    std::vector<std::string> RewardType;
    std::vector<std::string> RewardId;
    std::vector<std::string> RewardAux0;
    std::vector<int32_t> RewardAmount;

    PlayerLevelData ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(PlayerLevelDataSource);

} // namespace GameLogic
