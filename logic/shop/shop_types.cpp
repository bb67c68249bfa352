/*
 * Adds the types of the shop to the type list that the caller passes in. They range from the
 * player's state and the config rows to price curves, purchase limiters, offers and the contents
 * of purchases.
 */
#include "logic/shop/shop_types.h"

#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/in_app_product_rewards.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/offers/shop_offer_info.h"
#include "logic/shop/purchase_contents.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "logic/shop/store_status.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterShopTypes(TypeList& types) {
    types.Add<StoreStatus, ShopItemInfo, RotatingOfferGroupDefinition>();
    // FlashSaleItem belongs here although its instances are built in code from the rotating stock:
    // it is handed out as an IShopItem, just like the items that the config rows hold.
    types.Add<RealMoneyItem, BoardShopItem, EnergyItem, FlashSaleItem>();
    types.Add<ConstantPriceCurve, LinearPriceCurve, SaturatedLinearPriceCurve, PowerPriceCurve,
              SaturatedPowerPriceCurve>();
    types.Add<NoLimitPurchaseLimiter, DailyPurchaseLimiter, NoLimitButRecordPurchaseLimiter,
              StoryEventSalePurchaseLimiter, DailyNoLimitPurchaseLimiter>();
    types.Add<QuilloryOfferInfo, QuilloryOfferGroupInfo, PlayerQuilloryOffersGroupModel, ShopOfferInfo>();
    types.Add<InAppProductInfo, DynamicPurchaseDefinition, ResolvedPurchaseGameContent, ShopOfferDynamicPurchaseContent,
              GameEventExtensionDynamicPurchaseContent, StaleGameEventExtensionPurchase>();
}

} // namespace GameLogic
