// The counters of event currencies, below the title bar. A counter is made for each currency when first needed and
// stays hidden unless a screen asks for it, as an event's board does. The counters follow the wallet, and are where
// rewards of their currency land.
#pragma once

#include <map>

#include "client/events/hud/event_currency_item.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"
#include "sdk/core/nullable.h"

namespace Client {

class EventCurrencyGroup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the counters are made.
    ENGINE_REFERENCE(QQuickItem, targetParent)

public:
    /// Called once by the HUD when it starts.
    void Initialize();

    /// Never null. `created` tells whether it was made now.
    EventCurrencyItem* GetOrAddItem(GameLogic::EventCurrencyId currencyId, bool* created = nullptr);
    /// Null while there is no such counter.
    EventCurrencyItem* FindItem(GameLogic::EventCurrencyId currencyId) const;
    void SetVisibility(bool visible);
    void RequestShow(GameLogic::EventCurrencyId currencyId) { GetOrAddItem(currencyId)->SetVisible(true); }
    void RequestHide(GameLogic::EventCurrencyId currencyId) { GetOrAddItem(currencyId)->SetVisible(false); }
    void SetAmount(GameLogic::EventCurrencyId currencyId, int64_t amount) {
        GetOrAddItem(currencyId)->AnimateValue(amount);
    }
    void SetAmountImmediately(GameLogic::EventCurrencyId currencyId, int64_t amount) {
        GetOrAddItem(currencyId)->SetValue(amount);
    }
    /// Null unless the counter is there and shown.
    Vantor::Nullable<Engine::Vector2> GetWorldPosition(GameLogic::EventCurrencyId currencyId) const;

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    EventCurrencyItem* Create(GameLogic::EventCurrencyId currencyId);
    void OnCurrencyChanged(GameLogic::EventCurrencyId currencyId, int64_t delta);

    std::map<GameLogic::EventCurrencyId, Engine::Ref<EventCurrencyItem>> _instantiatedItems;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
