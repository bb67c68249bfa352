// What the SDK needs to know of a product that the stores sell. A game's product adds what the buyer gets.
#pragma once

#include <string>

#include "sdk/core/math/fixed_point.h"
#include "sdk/core/references/game_config_data.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace Vantor {

VANT_ENUM(InAppProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

struct InAppProductInfoBase : IGameConfigData<InAppProductId> {
    InAppProductId ConfigKey() const { return ProductId; }

    InAppProductId ProductId;
    Nullable<std::string> Name;
    InAppProductType Type = InAppProductType::Consumable;
    /// The reference price in US dollars; the player pays what the store says.
    F64 Price;
    /// The content is decided at run time, and recorded in the player before the store is opened.
    bool HasDynamicContent = false;
    Nullable<std::string> DevelopmentId;
    Nullable<std::string> GoogleId;
    Nullable<std::string> AppleId;
};
VANT_DECLARE(InAppProductInfoBase);

struct DefaultInAppProductInfo final : InAppProductInfoBase {};
VANT_DECLARE(DefaultInAppProductInfo);

} // namespace Vantor
