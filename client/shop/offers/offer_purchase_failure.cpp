/*
 * Turns the endings of a purchase into popups: failure and deferral share the warning popup and
 * its button text and differ in title and body, while delivered goods open the rewards popup.
 */
#include "client/shop/offers/offer_purchase_failure.h"

#include "client/shop/iap_extensions.h"
#include "client/shop/shop_links.h"
#include "client/shop/shop_openers.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "logic/shop/offers/quillory_offer_info.h"

namespace Client {

namespace {

constexpr std::string_view PurchaseErrorLocId = "IAPShopPurchaseGenericError";
constexpr std::string_view PurchaseErrorButtonLocId = "ShopWarningOrError_Ok";

} // namespace

void ShowOfferPurchaseFailed(MenuController& menus, const PurchaseResult& result) {
    // The title is the same for every failure; only the body depends on the result's reason.
    ShowShopWarningOrErrorPopupMenu(menus, LocMan::Get(PurchaseErrorLocId),
                                    IapExtensions::Localized(result.FailureReason()),
                                    LocMan::Get(PurchaseErrorButtonLocId));
}

void ShowOfferPurchaseUnfinished(MenuController& menus, UnfinishedPurchaseReason reason) {
    if (reason != UnfinishedPurchaseReason::Deferred) return;

    ShowShopWarningOrErrorPopupMenu(menus, LocMan::Get("IAPShopPurchaseDeferred_Title"),
                                    LocMan::Get("IAPShopPurchaseDeferred_Description"),
                                    LocMan::Get(PurchaseErrorButtonLocId));
}

void ShowPurchaseRewards(MenuController& menus, GameLogic::RewardList rewards) {
    // `RewardsToTellOf` gives an empty list for an offer without a product, so its result can be
    // passed here as it is.
    if (rewards.empty()) return;

    EventsFromShop::OpenPurchaseRewardsPopup(menus, std::move(rewards));
}

GameLogic::RewardList RewardsToTellOf(const GameLogic::QuilloryOfferInfo& offer) {
    // The product alone decides, as in `PriceOf`: an offer that had both a product and a cost
    // would count as sold for real money.
    return offer.InAppProduct ? offer.OfferRewards() : GameLogic::RewardList();
}

} // namespace Client
