// What an offer costs and how a button says it: the store's price text for an offer sold through a product, or the
// game currency that pays for it, shown by its icon beside the amount. Every button that prices an offer shows it
// through `ShowPrice`, so that a price never names another currency than the one that it takes.
#pragma once

#include <cstdint>
#include <string>

#include "logic/vocabulary.h"
#include "sdk/core/nullable.h"

namespace GameLogic {
struct QuilloryOfferInfo;
} // namespace GameLogic

namespace Client {

class CurrencyButton;
class IPurchaseManager;

struct OfferPrice {
    /// The store's text for a product: "-" while the store does not know it, "0" in cooldown, empty for an offer
    /// that is not on sale. Unused when a game currency pays.
    std::string StoreText;
    /// The game currency that pays, and how much of it.
    Vantor::Nullable<GameLogic::Currencies> Currency;
    int64_t Amount = 0;

    static OfferPrice OfStore(std::string text) { return {.StoreText = std::move(text)}; }
    static OfferPrice InCurrency(GameLogic::Currencies currency, int64_t amount) {
        return {.Currency = currency, .Amount = amount};
    }
};

namespace OffersExtensions {

/// The store's price of the offer's product, or the offer's cost in a game currency.
OfferPrice PriceOf(const GameLogic::QuilloryOfferInfo& offer, const IPurchaseManager& purchases);

} // namespace OffersExtensions

/// A game currency's icon and amount (below 1 the button says that it is free), or the store's text alone.
void ShowPrice(CurrencyButton& button, const OfferPrice& price);

} // namespace Client
