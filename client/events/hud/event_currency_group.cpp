/*
 * Keeps one counter for each event currency, in a map by currency id, and moves the counters with
 * the wallet. Initialize makes those for the currencies that the wallet lists, hides them and
 * subscribes to gains and losses. Each such change goes through OnCurrencyChanged, which makes a
 * missing counter or animates the one that is there. GetOrAddItem is where new counters enter the
 * map and become the destination of their currency's reward flights.
 */
#include "client/events/hud/event_currency_group.h"

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/events/event_currency_library.h"
#include "engine/scene/templates.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void EventCurrencyGroup::Initialize() {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // Leaves before the subscriptions as well, so the counters follow the wallet only if a player
    // is there when this runs.
    if (!player) return;

    for (const EventCurrencyId currency : player->Wallet->GetEventCurrencies()) GetOrAddItem(currency);
    SetVisibility(false);

    const WalletEvents& wallet = *player->Wallet->Events;
    _subscriptions += wallet.CurrencyAdded.Subscribe([this](const CurrencyGain& gain) {
        if (gain.EventCurrency) OnCurrencyChanged(gain.EventCurrency, gain.Amount());
    });
    _subscriptions += wallet.CurrencyRemoved.Subscribe([this](const CurrencyLoss& loss) {
        // The loss is negated so that both directions share one path: losing 30 from 100 animates
        // the counter to 70.
        if (loss.EventCurrency) OnCurrencyChanged(loss.EventCurrency, -loss.Amount());
    });
}

EventCurrencyItem* EventCurrencyGroup::FindItem(EventCurrencyId currencyId) const {
    const auto found = _instantiatedItems.find(currencyId);
    // An entry whose reference is empty gives null just like a missing one, and GetOrAddItem then
    // puts a new counter in its place.
    return found == _instantiatedItems.end() ? nullptr : found->second.Get();
}

EventCurrencyItem* EventCurrencyGroup::GetOrAddItem(EventCurrencyId currencyId, bool* created) {
    EventCurrencyItem* item = FindItem(currencyId);
    if (created) *created = !item;
    if (item) return item;

    item = Create(currencyId);
    _instantiatedItems[currencyId] = item;
    if (RewardAnimationController* flights = RewardAnimationController::Instance()) {
        flights->AddEventCurrencyDestination(currencyId, item);
    }
    return item;
}

EventCurrencyItem* EventCurrencyGroup::Create(EventCurrencyId currencyId) {
    constexpr auto Type = EventCurrencyTemplateType::EventCurrencyItem;
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const EventCurrencyArtLibrary& library = EventCurrencyLibrary();
    const EventCurrencyPrefab* prefab =
        player ? library.GetPrefab(Type, currencyId, *player) : library.GetPrefab(Type, ConfigAssetPackId(nullptr));
    // Thrown before GetOrAddItem writes to the map, so a failed creation leaves no entry and the
    // next request tries again.
    if (!prefab) throw Vantor::InvalidDataException("The event art has no counter template for event currencies");
    auto* item = Instantiate<EventCurrencyItem>(prefab->Template, _targetParent);
    // Also reads the amount from the wallet, on which OnCurrencyChanged relies for new counters.
    // The click callback does nothing, so taps on these counters have no effect.
    item->Initialize(currencyId, [](EventCurrencyId) {});
    item->SetVisible(false);
    return item;
}

void EventCurrencyGroup::SetVisibility(bool visible) {
    for (const auto& [currency, item] : _instantiatedItems) {
        if (item) item->SetVisible(visible);
    }
}

Vantor::Nullable<Vector2> EventCurrencyGroup::GetWorldPosition(EventCurrencyId currencyId) const {
    const EventCurrencyItem* item = FindItem(currencyId);
    if (!item || !item->Visible()) return nullptr;
    return WorldPosition(item);
}

void EventCurrencyGroup::OnCurrencyChanged(EventCurrencyId currencyId, int64_t delta) {
    bool created = false;
    EventCurrencyItem* item = GetOrAddItem(currencyId, &created);
    // A counter made now has read the wallet, which holds the change already.
    if (!created) item->AnimateValue(item->CurrentValue() + delta);
}

} // namespace Client
