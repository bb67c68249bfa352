// A row of the `ShopItems` library: what is sold, on which tab and to whom.
#pragma once

#include <string>
#include <vector>

#include "logic/player/requirements/player_requirement.h"
#include "logic/shop/items/shop_item.h"
#include "sdk/core/references/string_id.h"

namespace GameLogic {

VANT_STRING_ID(ShopCategoryId, "GameLogic.Shop");

struct ShopItemInfo : IGameConfigData<ShopItemId> {
    bool IsOfferedTo(const PlayerModel& player) const;

    ShopItemId ConfigKey = ShopItemId::None;
    ShopCategoryId ShopCategory;
    Shared<const IShopItem> ActualItem;
    Nullable<RequirementList> Requirements;
};
VANT_DECLARE(ShopItemInfo);

struct ShopItemInfoSource {
    /// An unknown or missing name of a kind is an `ArgumentOutOfRangeException` whose parameter name is that name.
    ShopItemInfo ToConfigData(IConfigurationResolver& resolver) const;

    GameLogic::ShopItemId ShopItemId = ShopItemId::None;
    ShopCategoryId ShopCategory;
    /// "RealMoney", "EnergyItem" or "BoardShopItem".
    std::string Type;
    VantRef<InAppProductInfo> InAppProduct;
    ItemType Item = ItemType::None;
    /// The energy that an energy item gives.
    int64_t Quantity = 0;
    MergeBoardId BoardId;
    /// "Daily", "DailyNoLimit", "NoLimitButRecord", "NoLimit" or "StoryEventSale".
    std::string PurchaseLimitType;
    int32_t MaxPurchases = 0;
    /// "Constant", "Linear", "LinearSaturated", "Power" or "PowerSaturated".
    std::string PriceCurveType;
    Currencies PriceCurveCurrency = Currencies::None;
    F64 PriceCurveMax;
    F64 PriceCurveBase;
    /// The quotient, for a power curve.
    F64 PriceCurveIncrement;
    std::vector<std::string> RequirementType;
    std::vector<std::string> RequirementId;
    std::vector<int32_t> RequirementAmount;
    std::vector<std::string> RequirementAux0;
};
VANT_DECLARE(ShopItemInfoSource);

} // namespace GameLogic
