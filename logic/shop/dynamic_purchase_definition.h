// The fixed content of an in-app product: which shop item it is, and what it gives.
#pragma once

#include <string>
#include <vector>

#include "logic/player/rewards/player_reward.h"
#include "logic/shop/shop_item_id.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

struct DynamicPurchaseDefinition : IGameConfigData<ShopItemId> {
    ShopItemId ConfigKey() const { return ItemId; }

    ShopItemId ItemId = ShopItemId::None;
    Nullable<RewardList> Rewards;
};
VANT_DECLARE(DynamicPurchaseDefinition);

struct DynamicPurchaseDefinitionSource {
    DynamicPurchaseDefinition ToConfigData(IConfigurationResolver& resolver) const;

    ShopItemId ItemId = ShopItemId::None;
    std::vector<std::string> RewardType;
    std::vector<std::string> RewardId;
    std::vector<std::string> RewardAux0;
    std::vector<int32_t> RewardAmount;
};
VANT_DECLARE(DynamicPurchaseDefinitionSource);

} // namespace GameLogic
