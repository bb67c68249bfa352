/*
 * Turns a sheet row into the config entry for a garage clean-up reward: the reward columns become
 * one resolved list, while the key and the picture item are carried over as they stand.
 */
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"

#include "logic/board/items/item_definition.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(GarageCleanupRewardInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Rewards),
    Member(3, VisualItem));

VANT_RECORD(GarageCleanupRewardSource, "Code.GameLogic.GameEvents",
    Field(ConfigKey),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount),
    Field(VisualItem));

GarageCleanupRewardInfo GarageCleanupRewardSource::ToConfigData(IConfigurationResolver& resolver) const {
    // All four reward columns are required, so an incomplete row stops here before its rewards are
    // resolved.
    Required(RewardType, "RewardType");
    Required(RewardId, "RewardId");
    Required(RewardAux0, "RewardAux0");
    Required(RewardAmount, "RewardAmount");

    GarageCleanupRewardInfo info;
    info.ConfigKey = ConfigKey;
    info.Rewards = ResolveRewards(resolver, CurrencySource::GarageCleanup);
    info.VisualItem = VisualItem;
    return info;
}

} // namespace GameLogic
