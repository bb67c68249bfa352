// The smaller cells built of the shop's parts: a reward with its amount, as a message lists its attachments, and a
// frame of a board item for sale that its template wires to its buttons.
#pragma once

#include <optional>

#include "client/shop/popup/reward_container.h"
#include "client/ui/art/sprite.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/items/item_frame.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace Client {

class ShopSimpleRewardItem : public Engine::Component, public IRewardContainer {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, itemName)
    ENGINE_REFERENCE(Engine::Picture, image)

public:
    /// Without an amount the text is empty.
    void Show(const Sprite& sprite, std::optional<int32_t> amount = std::nullopt);
    /// Currencies and experience with their amount, a decoration without; the cell shows no other kind of reward.
    void ShowReward(const GameLogic::PlayerReward& reward) override;
};

class ShopItemFrame : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)
    ENGINE_REFERENCE(Client::ItemFrame, itemIcon)
    ENGINE_REFERENCE(Engine::Label, itemName)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    ENGINE_REFERENCE(Engine::Label, canNotBuyDescription)

public:
    /// Null for an item that the player has not discovered.
    void Show(Vantor::Ptr<const GameLogic::ItemDefinition> definition);
    /// A negative price says that there is none today.
    void SetPrice(GameLogic::Currencies currency, int32_t price);
    /// Gives back the item's view.
    void Hide();
    Q_INVOKABLE void ShowItemInfo();

protected:
    void Awake() override;

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _itemDefinition;
};

} // namespace Client
