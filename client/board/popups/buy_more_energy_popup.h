// Offers the shop's energy pack at its present price.
#pragma once

#include "client/ui/buttons/currency_button.h"
#include "client/ui/popups/popup_base.h"
#include "logic/shop/items/shop_item.h"

namespace Client {

struct BuyMoreEnergyPopupMenuState {
    GameLogic::ShopItemId EnergyItemId;
};

class BuyMoreEnergyPopup : public PopupBase<BuyMoreEnergyPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, descriptionLabel)
    ENGINE_REFERENCE(Engine::Label, amountLabel)
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)

public:
    Q_INVOKABLE void PositiveActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    /// As it is shown.
    GameLogic::ShopPrice _currentPricePoint;
};

} // namespace Client
