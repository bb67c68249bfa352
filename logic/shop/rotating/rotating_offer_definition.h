// The candidates for the shop's flash sales: single items, in weighted groups of which each gives at most one offer to
// a stock.
#pragma once

#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/shop_item_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/function_ref.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

VANT_STRING_ID(RotatingOfferGroupId, "GameLogic.Shop");

using IsItemDiscovered = FunctionRef<bool(ItemType)>;

struct RotatingOfferDefinition : IGameConfigData<ShopItemId> {
    const ItemDefinition& Item() const;
    ItemType SoldItemType() const;

    ShopItemId ConfigKey = ShopItemId::None;
    VantRef<ItemDefinition> ItemRef;
    /// How many the player may buy from one stock.
    int32_t Quantity = 0;
    int32_t Weight = 0;
    Shared<const ICost> ItemCost;
};
VANT_DECLARE(RotatingOfferDefinition);

struct RotatingOfferGroupDefinition : IGameConfigData<RotatingOfferGroupId> {
    RotatingOfferGroupDefinition() = default;
    /// Throws when an id repeats.
    RotatingOfferGroupDefinition(int32_t weight,
                                 const std::vector<std::pair<ShopItemId, RotatingOfferDefinition>>& offers);

    const RotatingOfferDefinition* TryGetOfferDefinition(ShopItemId id) const;
    bool DoesAnyOfferMatchShopItemId(ShopItemId id) const { return Offers.OrEmpty().ContainsKey(id); }
    /// One weighted pick among the discovered offers; `None` when there is none. Throws when none of them has weight.
    ShopItemId RollRotatingOffer(RandomPCG& random, IsItemDiscovered isDiscovered) const;

    RotatingOfferGroupId ConfigKey;
    int32_t Weight = 0;
    Nullable<OrderedDictionary<ShopItemId, Nullable<RotatingOfferDefinition>>> Offers;
};
VANT_DECLARE(RotatingOfferGroupDefinition);

struct RotatingOfferSource {
    RotatingOfferDefinition ToConfigData() const;

    ShopItemId ConfigKey = ShopItemId::None;
    ItemType Item = ItemType::None;
    int32_t Quantity = 0;
    int32_t Weight = 0;
    Currencies PriceCurrency = Currencies::None;
    int64_t PriceAmount = 0;
};
VANT_DECLARE(RotatingOfferSource);

struct RotatingOffersGroupSource {
    /// Throws for an id that `offers` lacks, and for one that is listed twice.
    RotatingOfferGroupDefinition ToConfigData(
        const OrderedDictionary<ShopItemId, RotatingOfferDefinition>& offers) const;

    RotatingOfferGroupId ConfigKey;
    int32_t Weight = 0;
    std::vector<ShopItemId> Offer;
};
VANT_DECLARE(RotatingOffersGroupSource);

} // namespace GameLogic
