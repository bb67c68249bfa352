// What a wallet reports about its changes. A balance has already changed when it is reported.
#pragma once

#include "logic/player/analytics_context.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/events/event.h"

namespace GameLogic {

template <class TReason>
struct CurrencyChange {
    Currencies Currency = Currencies::None;
    int64_t FreeAmount = 0;
    int64_t BoughtAmount = 0;
    TReason Reason{};
    ItemType Item{};
    /// Null unless the currency is `EventCurrency`.
    EventCurrencyId EventCurrency;
    Nullable<AnalyticsContext> Context;

    int64_t Amount() const { return FreeAmount + BoughtAmount; }
};
using CurrencyGain = CurrencyChange<CurrencySource>;
using CurrencyLoss = CurrencyChange<CurrencySink>;

VANT_ENUM(PlayerPocketChangeEventType, Removed = 1, Added = 2, None = 3);

struct PocketChange {
    ItemType Item{};
    MergeBoardId BoardId;
    int32_t Count = 0;
    PlayerPocketChangeEventType ChangeType = PlayerPocketChangeEventType::None;
};

/// For the views. It passes from one live model to the next, so a subscription outlasts a rollback.
struct WalletEvents {
    Event<const CurrencyGain&> CurrencyAdded;
    Event<const CurrencyLoss&> CurrencyRemoved;
    /// The garage's pocket.
    Event<const PocketChange&> PocketContentChanged;
    /// The pocket of the story event board.
    Event<const PocketChange&> EventPocketContentChanged;
    /// The pocket of a board event.
    Event<const PocketChange&> LiveOpsEventPocketContentChanged;
};

/// The model that a wallet belongs to. It hears of every change before the views do.
class IWalletOwner {
public:
    /// Whether a tick or a committed action is running: the only times at which the state may change.
    virtual bool MayChangeState() const = 0;
    virtual void OnCurrencyAdded(const CurrencyGain& gain) = 0;
    virtual void OnCurrencyRemoved(const CurrencyLoss& loss) = 0;
    virtual void OnPocketChanged(const PocketChange& change) = 0;

protected:
    ~IWalletOwner() = default;
};

} // namespace GameLogic
