// A product that the stores sell for real money, with what it gives.
#pragma once

#include <string>
#include <vector>

#include "logic/player/rewards/iap_tags.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/shop/shop_item_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/features/purchases/in_app_product_info.h"

namespace GameLogic {

class CurrencyReward;
class ResolvedPurchaseGameContent;
class RewardItem;
struct DynamicPurchaseDefinition;

struct InAppProductInfo final : InAppProductInfoBase {
    Nullable<std::string> AnalyticsId() const { return GoogleId; }

    // These read the purchase definition, and throw for a product without one.
    GameLogic::ShopItemId ShopItemId() const;
    const RewardList& Rewards() const;
    std::vector<Shared<const CurrencyReward>> Currencies() const;
    std::vector<Shared<const RewardItem>> Items() const;
    bool IsCurrencyOnly() const;
    /// What the product gives according to the config, whatever the wallet makes of it.
    Shared<const ResolvedPurchaseGameContent> ResolvedContent() const;
    void Consume(PlayerModel& player) const;

    GameLogic::IAPTags IAPTags = IAPTags::None;
    VantRef<DynamicPurchaseDefinition> PurchaseDefinition;
    Nullable<std::string> LocalizationId;
};
VANT_DECLARE(InAppProductInfo);

struct InAppProductConfigSource {
    InAppProductInfo ToConfigData(IConfigurationResolver& resolver) const;

    InAppProductId ProductId;
    Nullable<std::string> Name;
    InAppProductType Type = InAppProductType::Consumable;
    F64 Price;
    bool HasDynamicContent = false;
    Nullable<std::string> DevelopmentId;
    Nullable<std::string> GoogleId;
    Nullable<std::string> AppleId;
    GameLogic::IAPTags IAPTags = IAPTags::None;
    VantRef<DynamicPurchaseDefinition> PurchaseDefinition;
    Nullable<std::string> LocalizationId;
};
VANT_DECLARE(InAppProductConfigSource);

} // namespace GameLogic
