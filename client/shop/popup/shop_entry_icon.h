// A cell of the shop that sells a pack of a currency or of energy: its picture, how much it holds, and a price.
#pragma once

#include "client/shop/popup/reward_container.h"
#include "client/ui/buttons/currency_button.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace GameLogic {
struct InAppProductInfo;
}

namespace Client {

class ShopEntryIcon : public Engine::Component, public IRewardContainer {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)
    ENGINE_REFERENCE(Engine::Label, itemName)
    ENGINE_REFERENCE(Engine::Picture, iconImage)

public:
    /// A product for real money, with the store's price text in place of a currency.
    void Show(const GameLogic::InAppProductInfo& product, const std::string& priceText, bool showBuyButton);
    void ShowEnergy(GameLogic::Currencies currency, int64_t price, int64_t energyAmount);
    void ShowCurrency(GameLogic::Currencies currency, int32_t amount);
    void ShowCompact(GameLogic::Currencies currency, int64_t amount);
    /// Only a picture and an amount: the buy button is hidden.
    void Show(const std::string& skinName, const std::string& amountText);
    void ShowReward(const GameLogic::PlayerReward& reward) override;

    Q_INVOKABLE void OnClick();

Q_SIGNALS:
    void Clicked();

private:
    void ShowIconOf(const std::string& skinName);
};

} // namespace Client
