// The game's offer. It adds its looks to the SDK's, and may be sold for a game currency in place of real money.
#pragma once

#include <string>
#include <vector>

#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/player_requirement.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/shop/offers/offer_visuals.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/features/offers/offer_sources.h"

namespace GameLogic {

struct QuilloryOfferInfo final : VantOfferInfoBase, IOfferVisuals {
    VANT_DECLARE_FRIEND(QuilloryOfferInfo);

    QuilloryOfferInfo() = default;
    explicit QuilloryOfferInfo(const VantOfferInfoBase& offer) : VantOfferInfoBase(offer) {}

    bool RequireInAppProduct() const override { return false; }

    /// Null without a cost.
    const CurrencyCost* Cost() const { return OfferCost.As<CurrencyCost>(); }
    RewardList OfferRewards() const;
    /// "$" for an offer with a product, whatever its cost; otherwise the name of the cost's currency.
    std::string GetCurrencyOrDefault() const;
    F64 GetCostOrDefault() const;

    Nullable<std::string> TitleLocalizationId() const override { return TitleLocId; }
    Nullable<std::string> SaleBadgeLocalizationId() const override { return SaleBadgeLocId; }
    Nullable<std::string> OfferPaneId() const override { return OfferPanePrefabId; }
    Nullable<std::string> BackgroundId() const override { return BackgroundSpriteId; }
    Nullable<std::string> TitleColorHex() const override { return _titleColorHex; }
    Nullable<std::string> BackgroundColorHex() const override { return _backgroundColorHex; }
    Nullable<std::string> BackgroundGradientHex() const override { return _backgroundGradientHex; }
    Nullable<std::string> LeftCharacterId() const override { return _leftCharacterId; }
    Nullable<std::string> RightCharacterId() const override { return _rightCharacterId; }

    Nullable<std::string> TitleLocId;
    Nullable<std::string> SaleBadgeLocId;
    Nullable<std::string> OfferPanePrefabId;
    Nullable<std::string> BackgroundSpriteId;
    Shared<const ICost> OfferCost;
    /// The step by which the price of a flash sale rises.
    int32_t FlashSalePriceModifier = 0;
    int32_t Weight = 0;
    Nullable<RequirementList> Requirements;

private:
    friend struct QuilloryOfferSourceConfigItem;

    Nullable<std::string> _titleColorHex;
    Nullable<std::string> _backgroundColorHex;
    Nullable<std::string> _backgroundGradientHex;
    Nullable<std::string> _leftCharacterId;
    Nullable<std::string> _rightCharacterId;
};

struct QuilloryOfferSourceConfigItem : DefaultVantOfferSourceConfigItem {
    QuilloryOfferInfo ToConfigData(IConfigurationResolver& resolver) const;

    Nullable<std::string> TitleLocId;
    Nullable<std::string> SaleBadgeLocId;
    Nullable<std::string> OfferPanePrefabId;
    Nullable<std::string> BackgroundSpriteId;
    Nullable<std::string> TitleColorHex;
    Nullable<std::string> BackgroundColorHex;
    Nullable<std::string> BackgroundGradientHex;
    Nullable<std::string> LeftCharacterId;
    Nullable<std::string> RightCharacterId;
    int32_t FlashSalePriceModifier = 0;
    int32_t Weight = 0;

    std::vector<std::string> RewardType;
    std::vector<std::string> RewardId;
    std::vector<std::string> RewardAux0;
    std::vector<int32_t> RewardAmount;

    /// Required: "IAP" for an offer that is sold through its product.
    std::string CostType;
    std::string CostId;
    int64_t CostAmount = 0;

    std::vector<std::string> RequirementType;
    std::vector<std::string> RequirementId;
    std::vector<int32_t> RequirementAmount;
    std::vector<std::string> RequirementAux0;
};
VANT_DECLARE(QuilloryOfferSourceConfigItem);

} // namespace GameLogic
