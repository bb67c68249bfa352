// An offer in the form that came before offer groups. It can still be read and written, but no library holds one.
#pragma once

#include <string>

#include "logic/player/rewards/player_reward.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

struct InAppProductInfo;

VANT_STRING_ID(ShopOfferId);

struct ShopOfferInfo {
    ShopOfferId OfferId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    VantRef<InAppProductInfo> InAppProduct;
    Nullable<RewardList> Rewards;
    int32_t Priority = 0;
    bool Single = false;
    Nullable<std::string> TitleLocId;
};
VANT_DECLARE(ShopOfferInfo);

} // namespace GameLogic
