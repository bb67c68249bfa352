// A cell of the shop that sells a board item: the item, its name, how many are left, a price, and its information.
#pragma once

#include "client/shop/popup/reward_container.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/items/item_frame.h"
#include "engine/graphics/label.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

class ShopEntryMergeBoardItem : public Engine::Component, public IRewardContainer {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)
    /// Holds the item's view, borrowed from the pools.
    ENGINE_REFERENCE(Client::ItemFrame, itemIcon)
    ENGINE_REFERENCE(Engine::Label, itemName)
    ENGINE_REFERENCE(Engine::Label, itemsLeft)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    ENGINE_REFERENCE(Engine::Label, canNotBuyDescription)
    ENGINE_REFERENCE(QQuickItem, itemInfoHitArea)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDotIndicator)

public:
    void Show(const GameLogic::ItemDefinition& definition, bool showBuyButton, bool showInfoButton);
    /// A negative price hides the buy button.
    void SetPrice(GameLogic::Currencies currency, int64_t price);
    /// 0 reads out of stock and hides the buy button; a negative amount (unlimited) shows nothing.
    void SetAmount(int32_t amount, bool useItemsLeftFormat);
    /// What `ResetValues` brings back when a sale starts anew.
    void SetResetValues(int32_t amount, int64_t price, GameLogic::Currencies currencyType);
    void ResetValues();
    void DisablePurchaseButton();
    void SetHasIndicator(bool on) { _redDotIndicator->SetOn(on); }
    /// Only an item reward: shown with its amount, and without a buy button.
    void ShowReward(const GameLogic::PlayerReward& reward) override;

    Vantor::Ptr<const GameLogic::ItemDefinition> Definition() const { return _itemDefinition; }
    Engine::Vector2 IconPosition() const { return Engine::WorldPosition(_itemIcon); }

    Q_INVOKABLE void OnButtonPress();
    Q_INVOKABLE void ShowItemInfo();

Q_SIGNALS:
    void ButtonPressed();
    void InfoButtonPressed(int itemType);

protected:
    void Awake() override;

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _itemDefinition;
    int64_t _resetPrice = 0;
    int32_t _resetAmount = 0;
    GameLogic::Currencies _resetCurrencyType = GameLogic::Currencies::None;
};

} // namespace Client
