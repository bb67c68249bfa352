// One offer of an event shop: its reward, its price on the buy button, how many are left, and a sold-out or locked
// look. What it sells flies from its picture to where it went.
#pragma once

#include <functional>

#include "client/board/indicators/reward_indicator.h"
#include "client/ui/buttons/currency_button.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/events/event_ids.h"

namespace GameLogic {
struct EventOfferInfo;
class ShopEventModel;
} // namespace GameLogic

namespace Client {

struct EventShopMenuState;

class EventShopItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)
    ENGINE_REFERENCE(Engine::Label, itemDesc)
    ENGINE_REFERENCE(QQuickItem, checkMark)
    ENGINE_REFERENCE(QQuickItem, lockedVisuals)
    ENGINE_REFERENCE(Client::SkeletonRewardItemIndicator, indicator)

public:
    void Initialize(const GameLogic::EventOfferInfo& offer, const EventShopMenuState& state,
                    std::function<void()> onPostPurchase);
    /// Follows the offer's state after a purchase.
    void Refresh();
    const GameLogic::EventOfferInfo* OfferInfo() const { return _offerInfo; }

    Q_INVOKABLE void PurchaseButtonPressed();

protected:
    void OnDestroy() override { _indicator->Dispose(); }

private:
    void SetBuyButton(const GameLogic::EventOfferInfo& offer);
    void SetState(const GameLogic::ShopEventModel& shopEvent, const GameLogic::EventOfferInfo& offer);
    /// Sends what was bought from the cell's picture to where it went, as the board sends its rewards.
    void FlyTheGoods(const GameLogic::EventOfferInfo& offer) const;

    const GameLogic::EventOfferInfo* _offerInfo = nullptr;
    GameLogic::EventId _shopEventId;
    std::function<bool(const GameLogic::EventOfferInfo&)> _purchase;
    std::function<void()> _onPostPurchase;
    bool _canBuy = false;
};

} // namespace Client
