/*
 * Fills a shop cell with a picture, a text and, for some contents, a buy button. Currency amounts
 * and rewards go through the overload that takes a skin name and an amount text, which hides the
 * button, while store products and energy set the button themselves. Each way of showing ends in
 * the same lookup, which turns a skin name into a sprite. A click changes nothing here and only
 * leaves as a signal.
 */
#include "client/shop/popup/shop_entry_icon.h"

#include "client/shop/offers/offer_price.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/styling.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/rewards/reward_values.h"
#include "logic/player/rewards/rewards.h"
#include "logic/shop/in_app_product_info.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr std::string_view EnergySkin = "Energy";

// Only the first currency names the product: one that holds 500 of it is called "500". A product
// with other rewards takes its localized name.
std::string NameOf(const InAppProductInfo& product) {
    // A product without rewards counts as currency-only too, but has no amount to be named by.
    if (product.IsCurrencyOnly()) {
        const auto currencies = product.Currencies();
        if (!currencies.empty()) return std::to_string(currencies.front()->Amount);
    }
    return product.LocalizationId ? LocMan::Get(*product.LocalizationId) : std::string("Not localized!");
}

} // namespace

void ShopEntryIcon::Show(const InAppProductInfo& product, const std::string& priceText, bool showBuyButton) {
    ShowIconOf(Styling::GetSkin(product));
    _itemName->SetText(NameOf(product));
    Engine::SetActive(_buyButton, showBuyButton);
    // Without a button there is nowhere to put the price, so priceText is ignored.
    if (!showBuyButton) return;

    ShowPrice(*_buyButton, OfferPrice::OfStore(priceText));
}

// Energy has one skin whatever the amount, unlike a currency, whose skin is looked up by its
// amount too.
void ShopEntryIcon::ShowEnergy(Currencies currency, int64_t price, int64_t energyAmount) {
    ShowIconOf(std::string(EnergySkin));
    _itemName->SetText(QString::number(energyAmount));
    Engine::SetActive(_buyButton, true);
    _buyButton->SetCurrencyAndAmount(currency, price);
}

void ShopEntryIcon::ShowCurrency(Currencies currency, int32_t amount) {
    Show(Styling::GetSkin(currency, amount), std::to_string(amount));
}

void ShopEntryIcon::ShowCompact(Currencies currency, int64_t amount) {
    Show(Styling::GetSkin(currency, amount), std::to_string(amount));
}

void ShopEntryIcon::Show(const std::string& skinName, const std::string& amountText) {
    _itemName->SetText(amountText);
    ShowIconOf(skinName);
    Engine::SetActive(_buyButton, false);
}

void ShopEntryIcon::ShowReward(const PlayerReward& reward) {
    Show(Styling::GetSkin(reward), std::to_string(GameLogicExtensions::Amount(&reward)));
}

void ShopEntryIcon::OnClick() {
    Q_EMIT Clicked();
}

void ShopEntryIcon::ShowIconOf(const std::string& skinName) {
    // Without a skin, or a picture for it, the cell keeps the picture that its template gave it.
    if (skinName.empty()) return;
    const Sprite icon = DefaultIconLibrary().GetCurrencyPackIcon(skinName);
    if (!icon.isEmpty()) _iconImage->SetSource(icon);
}

} // namespace Client
