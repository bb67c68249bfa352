// What something costs in the game's currencies. The wallet takes the payment; a cost only describes it.
#pragma once

#include <string>
#include <utility>

#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class ICost {
public:
    virtual ~ICost() = default;

    /// `difference` is what the player would have left, and negative by what is missing.
    virtual bool CanPay(const PlayerModel& player, int64_t& difference) const = 0;
    bool CanPay(const PlayerModel& player) const;

    /// Throws for anything but `NoCost`: pay with the wallet's `TryToPayCost`, which records why.
    virtual void WithdrawFrom(PlayerModel& player) const = 0;
    virtual std::string ToString() const = 0;
};
VANT_DECLARE(ICost);

class CurrencyCost : public ICost {
public:
    int64_t CurrencyAmount = 0;

    virtual Currencies Currency() const = 0;

    using ICost::CanPay;
    bool CanPay(const PlayerModel& player, int64_t& difference) const override;
    void WithdrawFrom(PlayerModel& player) const override;

protected:
    CurrencyCost() = default;
    explicit CurrencyCost(int64_t amount) : CurrencyAmount(amount) {}
};
VANT_DECLARE(CurrencyCost);

class GameCurrencyCost final : public CurrencyCost {
public:
    Currencies Type{};

    GameCurrencyCost() = default;
    GameCurrencyCost(Currencies type, int64_t amount) : CurrencyCost(amount), Type(type) {}

    Currencies Currency() const override { return Type; }
    std::pair<Currencies, int64_t> ToPair() const { return {Type, CurrencyAmount}; }
    std::string ToString() const override;
};
VANT_DECLARE(GameCurrencyCost);

class EventCurrencyCost final : public CurrencyCost {
public:
    GameLogic::EventCurrencyId EventCurrencyId;

    EventCurrencyCost() = default;
    EventCurrencyCost(GameLogic::EventCurrencyId eventCurrencyId, int64_t amount)
        : CurrencyCost(amount), EventCurrencyId(eventCurrencyId) {}

    Currencies Currency() const override;
    std::string ToString() const override;
};
VANT_DECLARE(EventCurrencyCost);

class NoCost final : public CurrencyCost {
public:
    Currencies Currency() const override;

    using ICost::CanPay;
    bool CanPay(const PlayerModel& player, int64_t& difference) const override;
    void WithdrawFrom(PlayerModel& player) const override {}
    std::string ToString() const override { return "Free"; }
};
VANT_DECLARE(NoCost);

} // namespace GameLogic
