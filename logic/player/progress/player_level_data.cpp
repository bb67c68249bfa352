/*
 * Turns a level's sheet row into its config object, copying the numbers and resolving the parallel
 * reward columns into rewards.
 */
#include "logic/player/progress/player_level_data.h"

#include "logic/config/build/config_extensions.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PlayerLevelData, "",
    Member(1, Level),
    Member(2, NextLevelExperience),
    Member(3, Rewards));

// The two numbers are marked as required columns; the reward columns are not.
VANT_RECORD(PlayerLevelDataSource, "GameLogic.Config",
    Field(Level, Attribute(RequiredColumn())),
    Field(NextLevelExperience, Attribute(RequiredColumn())),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount));

PlayerLevelData PlayerLevelDataSource::ToConfigData(IConfigurationResolver& resolver) const {
    PlayerLevelData data;
    data.Level = Level;
    data.NextLevelExperience = NextLevelExperience;
    // The four columns must stay aligned by index, and the source names levelling up as the origin
    // of these rewards.
    data.Rewards = ConfigExtensions::ResolvePlayerRewards(RewardType, RewardId, RewardAux0, RewardAmount, resolver,
                                                          CurrencySource::GameEventLevelUp);
    return data;
}

} // namespace GameLogic
