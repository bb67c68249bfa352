// What the player's event log says about currencies that were gained and used.
#pragma once

#include "logic/player/analytics_context.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/features/analytics/analytics_event.h"

namespace GameLogic {

// The general form for a currency without its own type. It holds the currency as data and has no
// analytics context, and it does not derive from PlayerEventUsedCurrencyBase.
struct PlayerEventUsedCurrency final : PlayerEventBase {
    Currencies Currency{};
    int64_t Amount = 0;
    GameLogic::CurrencySink CurrencySink{};
    ItemType SpendOnItemType{};
    // The balance after the deduction, supplied by the caller: using 30 out of 100 should arrive
    // as 70. Nothing here computes or checks it.
    int64_t TotalAfterUse = 0;

    PlayerEventUsedCurrency() = default;
    PlayerEventUsedCurrency(Currencies currency, int64_t amount, GameLogic::CurrencySink currencySink,
                            ItemType spendOnItemType, int64_t totalAfterUse)
        : Currency(currency),
          Amount(amount),
          CurrencySink(currencySink),
          SpendOnItemType(spendOnItemType),
          TotalAfterUse(totalAfterUse) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventUsedCurrency);

// Shared part of the uses whose currency is fixed by the class. Several fields are named after
// their types, so the types need the GameLogic:: prefix inside.
struct PlayerEventUsedCurrencyBase : PlayerEventBase {
    int64_t Amount = 0;
    GameLogic::CurrencySink CurrencySink{};
    ItemType SpendOnItemType{};
    int64_t TotalAfterUse = 0;
    // The event's own copy, null when the caller had no context to give.
    Nullable<GameLogic::AnalyticsContext> AnalyticsContext;

    PlayerEventUsedCurrencyBase() = default;
    PlayerEventUsedCurrencyBase(int64_t amount, GameLogic::CurrencySink sink, ItemType spendOnItemType,
                                int64_t totalAfterUse, Nullable<GameLogic::AnalyticsContext> context)
        : Amount(amount),
          CurrencySink(sink),
          SpendOnItemType(spendOnItemType),
          TotalAfterUse(totalAfterUse),
          AnalyticsContext(std::move(context)) {}
    // Pure virtual, so the base cannot be created on its own, and an event cannot hold a currency
    // that contradicts its class. The shared description calls it to name the currency.
    virtual Currencies Currency() const = 0;
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventUsedCurrencyBase);

// Inherits the base constructors, so it is built with the same five arguments; the currency is not
// among them.
struct PlayerEventUsedCoins final : PlayerEventUsedCurrencyBase {
    using PlayerEventUsedCurrencyBase::PlayerEventUsedCurrencyBase;
    Currencies Currency() const override { return Currencies::Coins; }
};
VANT_DECLARE(PlayerEventUsedCoins);

// Gems in the names of types and in the log are Currencies::Diamonds in the code.
struct PlayerEventUsedGems final : PlayerEventUsedCurrencyBase {
    using PlayerEventUsedCurrencyBase::PlayerEventUsedCurrencyBase;
    Currencies Currency() const override { return Currencies::Diamonds; }
};
VANT_DECLARE(PlayerEventUsedGems);

struct PlayerEventUsedEventCurrency final : PlayerEventUsedCurrencyBase {
    using PlayerEventUsedCurrencyBase::PlayerEventUsedCurrencyBase;
    Currencies Currency() const override { return Currencies::EventCurrency; }
};
VANT_DECLARE(PlayerEventUsedEventCurrency);

// Shared part of the gains. It has no currency and no description, so a new kind of gain has to
// bring its own text.
struct PlayerEventGainedCurrency : PlayerEventBase {
    int64_t Amount = 0;
    GameLogic::CurrencySource CurrencySource{};
    // The balance with Amount already included, as the caller reports it.
    int64_t TotalAfterAdd = 0;
    Nullable<GameLogic::AnalyticsContext> AnalyticsContext;

    PlayerEventGainedCurrency() = default;
    PlayerEventGainedCurrency(int64_t amount, GameLogic::CurrencySource source, int64_t totalAfterAdd,
                              Nullable<GameLogic::AnalyticsContext> context)
        : Amount(amount), CurrencySource(source), TotalAfterAdd(totalAfterAdd), AnalyticsContext(std::move(context)) {}
};
VANT_DECLARE(PlayerEventGainedCurrency);

// The counterpart of Currencies::Diamonds for gains; the word "gems" comes from its description.
struct PlayerEventGainedGems final : PlayerEventGainedCurrency {
    using PlayerEventGainedCurrency::PlayerEventGainedCurrency;
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGainedGems);

// GetCurrencyGainedEvent does not create this type for energy that regenerates.
struct PlayerEventGainedEnergy final : PlayerEventGainedCurrency {
    using PlayerEventGainedCurrency::PlayerEventGainedCurrency;
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGainedEnergy);

struct PlayerEventGainedCoins final : PlayerEventGainedCurrency {
    // The item that brought the coins. It changes the description only for a sale; ItemType::None
    // stands for no item.
    GameLogic::ItemType ItemType{};

    PlayerEventGainedCoins() = default;
    // Adds the item in front of the context, so the inherited constructor would not do and the
    // argument order differs from the other gains. The context is moved on to the base.
    PlayerEventGainedCoins(int64_t amount, GameLogic::CurrencySource source, int64_t totalAfterAdd,
                           GameLogic::ItemType itemType, Nullable<GameLogic::AnalyticsContext> context)
        : PlayerEventGainedCurrency(amount, source, totalAfterAdd, std::move(context)), ItemType(itemType) {}
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventGainedCoins);

/// Each gives null for a change that the log does not record.
namespace PlayerEvents {

// The caller owns the result and has to test it for null, which stands for Currencies::None. The
// context may be null and is needed just for the duration of the call. The return type is the
// general base because PlayerEventUsedCurrency and the other uses share no closer one.
Owned<PlayerEventBase> GetCurrencyUsedEvent(Currencies currency, int64_t amount, CurrencySink sink,
                                            ItemType spendOnItemType, int64_t totalAfterUse,
                                            const AnalyticsContext* context);
// The item matters for coins alone and is dropped for other currencies. The result is null for
// regenerated energy and for currencies other than coins, diamonds and energy, so a missing entry
// is a normal outcome and not an error.
Owned<PlayerEventGainedCurrency> GetCurrencyGainedEvent(Currencies currency, int64_t amount, CurrencySource source,
                                                        int64_t totalAfterAdd, ItemType itemType,
                                                        const AnalyticsContext* context);

} // namespace PlayerEvents

} // namespace GameLogic
