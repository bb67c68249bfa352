/*
 * Works out what an offer costs and puts it on a button, where a product takes precedence over a
 * currency cost and a set `Currency` alone decides that the store's text is left out.
 */
#include "client/shop/offers/offer_price.h"

#include "client/shop/purchase_manager.h"
#include "client/ui/buttons/currency_button.h"
#include "logic/player/requirements/cost.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_info.h"

namespace Client {

OfferPrice OffersExtensions::PriceOf(const GameLogic::QuilloryOfferInfo& offer, const IPurchaseManager& purchases) {
    if (const auto* product = offer.InAppProduct.MaybeRef()) {
        // The cast is unchecked: a product that an offer refers to has to be an
        // `InAppProductInfo`.
        return OfferPrice::OfStore(purchases.GetPrice(static_cast<const GameLogic::InAppProductInfo&>(*product)));
    }
    const GameLogic::CurrencyCost* cost = offer.Cost();
    // An offer sold neither through a product nor for a currency has no price to show.
    if (!cost) return {};
    return OfferPrice::InCurrency(cost->Currency(), cost->CurrencyAmount);
}

void ShowPrice(CurrencyButton& button, const OfferPrice& price) {
    if (price.Currency) return button.SetCurrencyAndAmount(*price.Currency, price.Amount);

    // An empty price takes this path too and leaves the button with an empty text.
    button.HideCurrency();
    button.SetButtonText(QString::fromStdString(price.StoreText));
}

} // namespace Client
