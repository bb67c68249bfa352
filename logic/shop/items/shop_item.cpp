/*
 * Prices the shop's items, checks that the player can pay, and delivers what was bought. The check
 * sits in the base type and calls the virtual GetPrice, which board and energy items pass on to
 * their price curve. Delivery changes the wallet and then records the purchase with the limiter,
 * under the same shop item id that the curve is asked about. The price must be read before
 * delivery, since a recorded purchase can raise the next one.
 */
#include "logic/shop/items/shop_item.h"

#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IShopItem, "GameLogic.Shop");

VANT_CLASS(RealMoneyItem, "GameLogic.Shop",
    Base(IShopItem), TypeCode(ShopItemTypes::RealMoneyType),
    Member(1, ProductRef));

VANT_CLASS(BoardShopItem, "GameLogic.Shop",
    Base(IShopItem), TypeCode(ShopItemTypes::BoardItemType),
    Member(1, ShopItemId),
    Member(2, Item),
    Member(3, BoardId),
    Member(4, PriceCurve),
    Member(5, PurchaseLimiter));

VANT_CLASS(EnergyItem, "GameLogic.Shop",
    Base(IShopItem), TypeCode(ShopItemTypes::EnergyItemType),
    Member(1, ShopItemId),
    Member(2, PriceCurve),
    Member(3, PurchaseLimiter),
    Member(4, EnergyAmount));

VANT_CLASS(FlashSaleItem, "GameLogic.Shop",
    Base(IShopItem), TypeCode(ShopItemTypes::FlashSaleItemType),
    AllowNoMembers);

CheckBeforePurchase IShopItem::CallBeforePurchase(const PlayerModel& player) const {
    const ShopPrice price = GetPrice(player);
    // A price of zero passes here and still goes to the wallet check; only an amount below zero is
    // refused as negative.
    if (price.Amount < 0) return CheckBeforePurchase::NegativePrice;
    if (!player.Wallet->CanAfford(price.Currency, price.Amount)) return CheckBeforePurchase::NotEnoughCurrency;
    return CheckBeforePurchase::Ok;
}

const InAppProductInfo& RealMoneyItem::Product() const {
    return *ProductRef;
}

void BoardShopItem::CallAfterPurchase(PlayerModel& player) const {
    // The event that is active on the board is looked up at delivery, not when the item was
    // configured.
    player.Wallet->AddItemToPocket(Item, BoardId, PlayerExtensions::FindActiveEventOfBoard(player, BoardId));
    PurchaseLimiter->RecordPurchase(player, ShopItemId);
}

int32_t BoardShopItem::GetAmountsLeft(const PlayerModel& player) const {
    return PurchaseLimiter->RemainingPurchasesFor(player, ShopItemId);
}

ShopPrice BoardShopItem::GetPrice(const PlayerModel& player) const {
    return PriceCurve->PriceFor(player, ShopItemId);
}

void EnergyItem::CallAfterPurchase(PlayerModel& player) const {
    player.Wallet->AddEnergy(EnergyAmount, CurrencySource::ShopPurchase);
    PurchaseLimiter->RecordPurchase(player, ShopItemId);
}

ShopPrice EnergyItem::GetPrice(const PlayerModel& player) const {
    return PriceCurve->PriceFor(player, ShopItemId);
}

} // namespace GameLogic
