/*
 * Keeps the player's balances, the energy timer and the list of collected sign-in rewards. Gains
 * go to the free or the bought half by their source, while spending runs through TryToUse, which
 * checks the amount, takes it from the bought half first and then from the free one. Each gain or
 * loss is reported after the balances have changed, first to the owner and then to the event
 * listeners. Reading balances makes no entries for event currencies, but paying does, even when
 * the payment is refused.
 */
#include "logic/player/wallet/wallet.h"

#include <algorithm>

#include "logic/board/item_type.h"
#include "logic/player/requirements/cost.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/math/integers.h"
#include "sdk/core/scoped_flag.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Only these two sources count as bought; the Add methods for coins, diamonds and event currencies
// use this to choose the half.
bool IsBought(CurrencySource source) {
    return source == CurrencySource::IAPPurchase || source == CurrencySource::IAPShopOfferPurchase;
}

// Marked noreturn so that methods with a return value can end in this call.
[[noreturn]] void ThrowUnsupported(Currencies currency) {
    throw NotImplementedException(Format("The wallet cannot do this with the currency {0}", currency));
}

// Brings both supported kinds of cost into one form. EventCurrency is null unless Currency is
// EventCurrency.
struct Price {
    Currencies Currency;
    EventCurrencyId EventCurrency;
    int64_t Amount;
};

// Throws for a cost that is neither of the two known kinds, and for a game currency other than
// coins or diamonds, so a price in screws or energy is not accepted.
Price PriceOf(const ICost& cost) {
    if (const auto* price = dynamic_cast<const EventCurrencyCost*>(&cost)) {
        return {Currencies::EventCurrency, price->EventCurrencyId, price->CurrencyAmount};
    }
    const auto* price = dynamic_cast<const GameCurrencyCost*>(&cost);
    if (!price) {
        throw ArgumentOutOfRangeException(Format("Unsupported price type given: {0}", DynamicTypeOf(cost).Name),
                                          "cost");
    }
    if (price->Type != Currencies::Coins && price->Type != Currencies::Diamonds) {
        throw ArgumentOutOfRangeException(
            Format("Currency type in gameCurrencyPrice is out of range, unsupported type given {0}", price->Type),
            "gameCurrencyPrice");
    }
    return {price->Type, nullptr, price->CurrencyAmount};
}

} // namespace

// The numbers skip 10 and 13. The owner, the events and the flag for telling views are not listed,
// so they are not part of the serialized wallet.
VANT_CLASS(Wallet, "GameLogic.Player",
    Member(1, _coins, Named("Coins")),
    Member(2, _experience, Named("Experience")),
    Member(3, _diamonds, Named("Diamonds")),
    Member(4, _boughtDiamonds, Named("BoughtDiamonds")),
    Member(5, _screws, Named("Screws")),
    Member(6, _energy, Named("Energy")),
    Member(7, _nextPossibleEnergyRefillTime, Named("NextPossibleEnergyRefillTime")),
    Member(8, _pocketItems, Named("PocketItems")),
    Member(9, _eventPocketItems, Named("EventPocketItems")),
    Member(11, _hardDiamonds, Named("HardDiamonds")),
    Member(12, _hardCoins, Named("HardCoins")),
    Member(14, _eventCurrencies, Named("EventCurrencies")),
    Member(15, _boughtEventCurrencies, Named("BoughtEventCurrencies")),
    Member(16, _collectedRewards, Named("CollectedRewards")));

// For EventCurrency without an id this throws, because the free half is asked first and refuses
// it.
int64_t Wallet::GetCurrencyAmount(Currencies currency, EventCurrencyId eventCurrency) const {
    return GetCurrencyAmountFree(currency, eventCurrency) + GetCurrencyAmountHard(currency, eventCurrency);
}

int64_t Wallet::GetCurrencyAmountFree(Currencies currency, EventCurrencyId eventCurrency) const {
    switch (currency) {
        case Currencies::None: return 0;
        case Currencies::Coins: return _coins;
        case Currencies::Experience: return _experience;
        case Currencies::Diamonds: return _diamonds;
        case Currencies::Screws: return _screws;
        case Currencies::Energy: return _energy;
        case Currencies::EventCurrency:
            // Without an id the case falls out of the switch and reaches the throw below. An id
            // without an entry counts as 0.
            if (eventCurrency) return _eventCurrencies.GetValueOrDefault(eventCurrency);
    }
    ThrowUnsupported(currency);
}

// Does not throw: a currency with no bought half, or an event currency without an id, simply has 0
// here.
int64_t Wallet::GetCurrencyAmountHard(Currencies currency, EventCurrencyId eventCurrency) const {
    switch (currency) {
        case Currencies::Coins: return _hardCoins;
        case Currencies::Diamonds: return _hardDiamonds;
        case Currencies::EventCurrency:
            return eventCurrency ? _boughtEventCurrencies.GetValueOrDefault(eventCurrency) : 0;
        default: return 0;
    }
}

Affordability Wallet::CanAfford(Currencies currency, int64_t amount) const {
    if (currency == Currencies::None) return {true, 0};

    const int64_t available = GetCurrencyAmount(currency);
    // With a balance of 70, an amount of 100 gives false and 30 missing; an amount of 50 gives
    // true, and the maximum turns -20 into 0.
    return {amount <= available, std::max<int64_t>(0, amount - available)};
}

bool Wallet::CanAfford(const ICost& cost, int64_t* difference) {
    // A view may ask as well, even from inside a handler of this wallet, and no replay would repeat what it changed.
    if (_owner && _owner->MayChangeState() && !_isTellingViews) CheckWallet(cost);

    const Price price = PriceOf(cost);
    // Negative when the cost is too high: a balance of 30 and a price of 50 give -20 and false. A
    // rest of exactly 0 is still affordable.
    const int64_t rest = GetCurrencyAmount(price.Currency, price.EventCurrency) - price.Amount;
    if (difference) *difference = rest;
    return rest >= 0;
}

void Wallet::AddCurrency(Currencies currency, int64_t amount, CurrencySource source, ItemType item,
                         EventCurrencyId eventCurrency, MaybeContext context) {
    switch (currency) {
        case Currencies::Coins: return AddCoins(amount, source, item, context);
        case Currencies::Experience: return AddExperience(amount, source, item, context);
        case Currencies::Diamonds: return AddDiamonds(amount, source, item, context);
        case Currencies::Screws: return AddScrews(amount, source, item, context);
        case Currencies::Energy: return AddEnergy(amount, source, item, context);
        // The item is not passed on for event currencies; their report carries ItemType::None.
        case Currencies::EventCurrency: return AddEventCurrency(eventCurrency, amount, source, context);
        default: ThrowUnsupported(currency);
    }
}

void Wallet::AddCoins(int64_t amount, CurrencySource source, ItemType item, MaybeContext context) {
    // The whole amount goes to one half. 100 from IAPPurchase gives 0 free and 100 bought; 100
    // from ItemSold gives 100 free and 0 bought.
    const int64_t bought = IsBought(source) ? amount : 0;
    _hardCoins += bought;
    _coins += amount - bought;
    Report(CurrencyGain{Currencies::Coins, amount - bought, bought, source, item, nullptr, context});
}

// Splits as AddCoins does. The purchase record in _boughtDiamonds is not touched;
// AddBoughtDiamonds keeps that separately.
void Wallet::AddDiamonds(int64_t amount, CurrencySource source, ItemType item, MaybeContext context) {
    const int64_t bought = IsBought(source) ? amount : 0;
    _hardDiamonds += bought;
    _diamonds += amount - bought;
    Report(CurrencyGain{Currencies::Diamonds, amount - bought, bought, source, item, nullptr, context});
}

// Experience has no bought half, so the report shows 0 bought whatever the source.
void Wallet::AddExperience(int64_t amount, CurrencySource source, ItemType item, MaybeContext context) {
    _experience += amount;
    Report(CurrencyGain{Currencies::Experience, amount, 0, source, item, nullptr, context});
}

void Wallet::AddScrews(int64_t amount, CurrencySource source, ItemType item, MaybeContext context) {
    _screws += amount;
    Report(CurrencyGain{Currencies::Screws, amount, 0, source, item, nullptr, context});
}

void Wallet::AddEnergy(int64_t amount, CurrencySource source, ItemType item, MaybeContext context) {
    _energy += amount;
    Report(CurrencyGain{Currencies::Energy, amount, 0, source, item, nullptr, context});
    // Runs after the report, so listeners of the gain can still see the old refill time. Below the
    // maximum the timer is left alone; this method does not start it.
    if (_energy >= EnergyNormalMax) _nextPossibleEnergyRefillTime.Reset();
}

void Wallet::AddEventCurrency(EventCurrencyId id, int64_t amount, CurrencySource source, MaybeContext context) {
    // Checked first, so that a null id never becomes an entry in either map.
    if (!id) ThrowUnsupported(Currencies::EventCurrency);

    // Only the half that receives gets an entry.
    (IsBought(source) ? _boughtEventCurrencies : _eventCurrencies).GetOrAdd(id) += amount;
    const int64_t bought = IsBought(source) ? amount : 0;
    Report(CurrencyGain{Currencies::EventCurrency, amount - bought, bought, source, ItemType::None, id, context});
}

/// The balances of one currency.
struct Wallet::CurrencyCounts {
    // A reference into the wallet, as Hard is a pointer into it, so Take changes the stored
    // balances directly.
    int64_t& Soft;
    /// Null for a currency that cannot be bought.
    int64_t* Hard = nullptr;

    int64_t Total() const { return Soft + (Hard ? *Hard : 0); }

    /// Returns the part that the bought half paid.
    int64_t Take(int64_t amount) const {
        // The amount must not be negative, since std::clamp needs its lower bound to be no greater
        // than the upper. With 30 bought and 50 free, taking 40 uses 30 bought and leaves 0 and
        // 40. A bought balance below zero pays nothing.
        const int64_t bought = Hard ? std::clamp<int64_t>(*Hard, 0, amount) : 0;
        if (Hard) *Hard -= bought;
        Soft -= amount - bought;
        return bought;
    }
};

// Throws for None and Experience, which TryToUse has already answered before it comes here.
Wallet::CurrencyCounts Wallet::CountsOf(Currencies currency, EventCurrencyId eventCurrency) {
    switch (currency) {
        case Currencies::Coins: return {_coins, &_hardCoins};
        case Currencies::Diamonds: return {_diamonds, &_hardDiamonds};
        case Currencies::Screws: return {_screws};
        case Currencies::Energy: return {_energy};
        case Currencies::EventCurrency:
            if (!eventCurrency) break;
            // Both entries are made first, so that the two lookups below find them.
            MakeEventCurrencyEntries(eventCurrency);
            return {_eventCurrencies.At(eventCurrency), &_boughtEventCurrencies.At(eventCurrency)};
        default: break;
    }
    ThrowUnsupported(currency);
}

CurrencyUsageResult Wallet::TryToUse(Currencies currency, int64_t amount, CurrencySink sink, ItemType item,
                                     EventCurrencyId eventCurrency, MaybeContext context) {
    // Returns before the amount is looked at, so even a negative amount succeeds here, and nothing
    // is reported.
    if (currency == Currencies::None || currency == Currencies::Experience) return CurrencyUsageResult::UsageOk;
    // Keeps a stray id out of the loss report of an ordinary currency.
    if (currency != Currencies::EventCurrency) eventCurrency = nullptr;

    const CurrencyCounts counts = CountsOf(currency, eventCurrency);
    // Must come before the balance check, which a negative amount would normally pass, and before
    // Take, which relies on it.
    if (amount < 0) return CurrencyUsageResult::CannotUseNegativeAmount;
    if (counts.Total() < amount) return CurrencyUsageResult::NotEnough;

    // An amount of 0 also gets here: it changes no balance but is still reported.
    const int64_t bought = counts.Take(amount);
    Report(CurrencyLoss{currency, amount - bought, bought, sink, item, eventCurrency, context});
    return CurrencyUsageResult::UsageOk;
}

// Like the three methods after it, fixes the currency and leaves all checks and reporting to
// TryToUse.
CurrencyUsageResult Wallet::TryToUseCoins(int64_t amount, CurrencySink sink, ItemType item, MaybeContext context) {
    return TryToUse(Currencies::Coins, amount, sink, item, nullptr, context);
}

CurrencyUsageResult Wallet::TryToUseDiamonds(int64_t amount, CurrencySink sink, ItemType item, MaybeContext context) {
    return TryToUse(Currencies::Diamonds, amount, sink, item, nullptr, context);
}

CurrencyUsageResult Wallet::TryToUseScrews(int64_t amount, CurrencySink sink, ItemType item, MaybeContext context) {
    return TryToUse(Currencies::Screws, amount, sink, item, nullptr, context);
}

CurrencyUsageResult Wallet::TryToUseEnergy(int64_t amount, CurrencySink sink, ItemType item, MaybeContext context) {
    return TryToUse(Currencies::Energy, amount, sink, item, nullptr, context);
}

CurrencyUsageResult Wallet::TryToPayCost(const ICost& cost, CurrencySink sink, ItemType item, MaybeContext context) {
    // Comes before any refusal, so an event currency has its entries even if the payment then
    // fails.
    CheckWallet(cost);
    // A negative amount is refused before an unsupported currency is.
    if (Cast<CurrencyCost>(cost).CurrencyAmount < 0) return CurrencyUsageResult::CannotUseNegativeAmount;

    const Price price = PriceOf(cost);
    return TryToUse(price.Currency, price.Amount, sink, item, price.EventCurrency, context);
}

// Reads both halves without making entries; an unknown id counts as 0.
int64_t Wallet::GetEventCurrencyCount(EventCurrencyId id) const {
    return _eventCurrencies.GetValueOrDefault(id) + _boughtEventCurrencies.GetValueOrDefault(id);
}

Wallet::EventCurrencyAmounts Wallet::GetAmountOfEventCurrencies() const {
    // Works on a copy, so the wallet is unchanged. Currencies of the free map come first, followed
    // by those found only in the bought one: {A: 5, B: 0} and {B: 3, C: 2} give {A: 5, B: 3, C:
    // 2}.
    EventCurrencyAmounts totals = _eventCurrencies;
    for (const auto& [id, amount] : _boughtEventCurrencies) totals.GetOrAdd(id) += amount;
    return totals;
}

// Includes currencies whose balance is 0, as long as they have an entry.
std::vector<EventCurrencyId> Wallet::GetEventCurrencies() const {
    const EventCurrencyAmounts totals = GetAmountOfEventCurrencies();
    return ToVector(totals.Keys());
}

const Wallet::EventCurrencyAmounts& Wallet::GetTargetEventCurrency(bool bought) const {
    return bought ? _boughtEventCurrencies : _eventCurrencies;
}

// Does nothing for other kinds of cost.
void Wallet::CheckWallet(const ICost& cost) {
    if (const auto* price = dynamic_cast<const EventCurrencyCost*>(&cost)) {
        MakeEventCurrencyEntries(price->EventCurrencyId);
    }
}

// Existing balances are kept; only a missing entry is added, with 0.
void Wallet::MakeEventCurrencyEntries(EventCurrencyId id) {
    _boughtEventCurrencies.AddIfAbsent(id, 0);
    _eventCurrencies.AddIfAbsent(id, 0);
}

int64_t Wallet::HowMuchEnergyTimeFillCanGive() const {
    // Energy of 98 leaves room for 2; energy of 130 would give -30 and is raised to 0.
    return std::max<int64_t>(0, EnergyNormalMax - _energy);
}

void Wallet::SetNextPossibleEnergyRefillTimeIfNeeded(VantTime time, bool force) {
    // Checked before force, so even a forced call clears the timer when energy is full.
    if (_energy >= EnergyNormalMax) {
        _nextPossibleEnergyRefillTime.Reset();
    } else if (force || !_nextPossibleEnergyRefillTime || time < *_nextPossibleEnergyRefillTime) {
        _nextPossibleEnergyRefillTime = time;
    }
}

void Wallet::CheckIfEnergyShouldBeRegenerated(VantTime now, VantDuration restoreDuration) {
    // The comparison includes equality: at exactly the refill time nothing is given yet.
    if (!_nextPossibleEnergyRefillTime || now <= *_nextPossibleEnergyRefillTime) return;

    const VantDuration overdue = now - *_nextPossibleEnergyRefillTime;
    // One unit is due at the refill time itself and one more for each full period after it. With a
    // period of 300 ms and 600 ms overdue, 600 / 300 + 1 gives 3. The period must not be zero.
    const int64_t unitsDue = Divide(overdue.Milliseconds, restoreDuration.Milliseconds) + 1;
    // At 98 energy, 3 units due are cut to 2, and the timer ends up cleared. Otherwise the next
    // call must be forced: the new time lies after the old one, so an unforced call would keep the
    // old time and the same units would be given again.
    AddEnergy(std::min(unitsDue, HowMuchEnergyTimeFillCanGive()), CurrencySource::Regeneration);
    // The part of a period that has already passed is lost.
    SetNextPossibleEnergyRefillTimeIfNeeded(now + restoreDuration, /*force=*/true);
}

bool Wallet::HasCollectedSocialAuthReward(AuthenticationPlatform platform) const {
    return Contains(_collectedRewards, platform);
}

void Wallet::MaskSocialAuthRewardAsCollected(AuthenticationPlatform platform) {
    // Keeps each platform in the list at most once, so repeated calls are harmless.
    if (!HasCollectedSocialAuthReward(platform)) _collectedRewards.push_back(platform);
}

template <class Change>
void Wallet::TellViews(const Event<const Change&>& event, const Change& change) {
    // While this is set, CanAfford with a cost makes no entries, so a listener's question leaves
    // the wallet's maps alone.
    const ScopedFlag telling(_isTellingViews);
    event.Invoke(change);
}

void Wallet::Report(const CurrencyGain& gain) {
    // The owner is told before the flag is set, so a CanAfford call from its handler may still
    // make entries. A wallet without an owner tells only the listeners.
    if (_owner) _owner->OnCurrencyAdded(gain);
    TellViews(Events->CurrencyAdded, gain);
}

void Wallet::Report(const CurrencyLoss& loss) {
    if (_owner) _owner->OnCurrencyRemoved(loss);
    TellViews(Events->CurrencyRemoved, loss);
}

void Wallet::Report(const PocketChange& change) {
    if (_owner) _owner->OnPocketChanged(change);

    // The owner hears of every pocket change, but only one of the three events is raised, chosen
    // by board: the garage, a legacy event, or anything else.
    if (change.BoardId == MergeBoardId::Garage) {
        TellViews(Events->PocketContentChanged, change);
    } else if (change.BoardId.IsLegacyEvent()) {
        TellViews(Events->EventPocketContentChanged, change);
    } else {
        TellViews(Events->LiveOpsEventPocketContentChanged, change);
    }
}

} // namespace GameLogic
