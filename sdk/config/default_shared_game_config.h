// The shared config of a game that uses the SDK's own products, segments and offers, and adds no entries.
#pragma once

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/offers/offer_group_info.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/model/segments/player_segment_info.h"

namespace Vantor {

using DefaultSharedGameConfigTemplate = SharedGameConfigTemplate<DefaultInAppProductInfo, DefaultPlayerSegmentInfo,
                                                                 DefaultVantOfferInfo, DefaultVantOfferGroupInfo>;

class SharedGameConfigBase final : public DefaultSharedGameConfigTemplate {
public:
    VANT_DECLARE_GAME_CONFIG(SharedGameConfigBase);
};

} // namespace Vantor
