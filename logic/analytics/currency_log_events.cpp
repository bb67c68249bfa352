/*
 * Turns a change of a currency balance into an entry for the player's event log. The two factory
 * functions at the end pick the event type by currency, copy the caller's context where the type
 * has room for it, and return null where no entry is wanted. The text is made later from the
 * stored fields: uses share DescribeUse, while each kind of gain words its own and takes the verb
 * from VerbFor. Every concrete type here sets SendToAnalytics to false.
 */
#include "logic/analytics/currency_log_events.h"

#include "logic/analytics/player_event_codes.h"
#include "logic/board/item_type.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

namespace {

// A template through auto, because the two callers have the same field names but no common base
// that declares them. The currency is a separate argument, since one caller keeps it in a field
// and the other gets it from a virtual method.
std::string DescribeUse(const auto& use, Currencies currency) {
    // The item part appears only when something was bought for an item. Using 30 coins on item X
    // with 70 left gives "Used 30 Coins for", the sink, "/ X total is now 70".
    const std::string spentOn = use.SpendOnItemType == ItemType::None ? "" : Format("/ {0}", use.SpendOnItemType);
    return Format("Used {0} {1} for {2} {3} total is now {4}", use.Amount, currency, use.CurrencySink, spentOn,
                  use.TotalAfterUse);
}

// Affects the wording alone: a reward given by support is still stored as an ordinary gain with
// its source.
std::string_view VerbFor(CurrencySource source) {
    return source == CurrencySource::SupportGivenReward ? "Was gifted" : "Gained";
}

// Copies the context into the event, so the caller's object need not outlive the call. A null
// pointer becomes a null value and is never dereferenced.
Nullable<AnalyticsContext> CopyOf(const AnalyticsContext* context) {
    return context ? Nullable<AnalyticsContext>(*context) : nullptr;
}

} // namespace

// Stores the currency as member 1, which moves the amount to 2. In PlayerEventUsedCurrencyBase the
// amount is member 1, so the two layouts must not be mixed.
VANT_CLASS(PlayerEventUsedCurrency, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::CurrencyUsed),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Currency used", .SendToAnalytics = false}),
    Member(1, Currency),
    Member(2, Amount),
    Member(3, CurrencySink),
    Member(4, SpendOnItemType),
    Member(5, TotalAfterUse));

std::string PlayerEventUsedCurrency::EventDescription() const {
    return DescribeUse(*this, Currency);
}

// Abstract, so it has no type code; the derived classes bring theirs. Currency is listed as
// computed, without a member number, because it follows from the class.
VANT_ABSTRACT(PlayerEventUsedCurrencyBase, "Game.Logic",
    Base(PlayerEventBase),
    Member(1, Amount),
    Member(2, CurrencySink),
    Member(3, SpendOnItemType),
    Member(4, TotalAfterUse),
    Member(5, AnalyticsContext),
    Computed(Currency));

std::string PlayerEventUsedCurrencyBase::EventDescription() const {
    return DescribeUse(*this, Currency());
}

// Adds no members: the type code and the overridden Currency are what set coins apart from the
// other uses.
VANT_CLASS(PlayerEventUsedCoins, "Game.Logic",
    Base(PlayerEventUsedCurrencyBase), TypeCode(PlayerEvents::CoinsUsed),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Coins used", .SendToAnalytics = false}));

VANT_CLASS(PlayerEventUsedGems, "Game.Logic",
    Base(PlayerEventUsedCurrencyBase), TypeCode(PlayerEvents::GemsUsed),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gems used", .SendToAnalytics = false}));

VANT_CLASS(PlayerEventUsedEventCurrency, "Game.Logic",
    Base(PlayerEventUsedCurrencyBase), TypeCode(PlayerEvents::EventCurrencyUsed),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Event Currency used", .SendToAnalytics = false}));

// Has no field for the currency either, so the concrete type is what tells gems, energy and coins
// apart.
VANT_ABSTRACT(PlayerEventGainedCurrency, "Game.Logic",
    Base(PlayerEventBase),
    Member(1, Amount),
    Member(2, CurrencySource),
    Member(3, TotalAfterAdd),
    Member(4, AnalyticsContext));

VANT_CLASS(PlayerEventGainedGems, "Game.Logic",
    Base(PlayerEventGainedCurrency), TypeCode(PlayerEvents::GemsGained),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gained gems", .SendToAnalytics = false}));

std::string PlayerEventGainedGems::EventDescription() const {
    // A gain of 50 that leads to 120 reads "Gained 50 gems from", the source, "total is now 120".
    // The total is the stored one and is not added up here.
    return Format("{0} {1} gems from {2} total is now {3}", VerbFor(CurrencySource), Amount, CurrencySource,
                  TotalAfterAdd);
}

VANT_CLASS(PlayerEventGainedEnergy, "Game.Logic",
    Base(PlayerEventGainedCurrency), TypeCode(PlayerEvents::GainedEnergy),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gained energy", .SendToAnalytics = false}));

std::string PlayerEventGainedEnergy::EventDescription() const {
    return Format("{0} {1} energy from {2} total is now {3}", VerbFor(CurrencySource), Amount, CurrencySource,
                  TotalAfterAdd);
}

// Number 100 keeps clear of the base's members 1 to 4 and leaves room for more of them.
VANT_CLASS(PlayerEventGainedCoins, "Game.Logic",
    Base(PlayerEventGainedCurrency), TypeCode(PlayerEvents::CoinsGained),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gained coins", .SendToAnalytics = false}),
    Member(100, ItemType));

std::string PlayerEventGainedCoins::EventDescription() const {
    // Both tests are needed: an item with another source, or a sale without an item, is described
    // by its source. The bare names are the fields; in front of :: the compiler looks for types,
    // so ItemType::None is the enumerator.
    const bool isSale = ItemType != ItemType::None && CurrencySource == CurrencySource::ItemSold;
    const std::string detail = isSale ? Format("from selling {0}", ItemType) : Format("from {0}", CurrencySource);
    return Format("{0} {1} coins {2} total is now {3}", VerbFor(CurrencySource), Amount, detail, TotalAfterAdd);
}

// Amount and total are stored as passed, with no check that they fit together.
Owned<PlayerEventBase> PlayerEvents::GetCurrencyUsedEvent(Currencies currency, int64_t amount, CurrencySink sink,
                                                          ItemType spendOnItemType, int64_t totalAfterUse,
                                                          const AnalyticsContext* context) {
    switch (currency) {
        case Currencies::None: return nullptr;
        case Currencies::Coins:
            return MakeOwned<PlayerEventUsedCoins>(amount, sink, spendOnItemType, totalAfterUse, CopyOf(context));
        case Currencies::Diamonds:
            return MakeOwned<PlayerEventUsedGems>(amount, sink, spendOnItemType, totalAfterUse, CopyOf(context));
        case Currencies::EventCurrency:
            return MakeOwned<PlayerEventUsedEventCurrency>(amount, sink, spendOnItemType, totalAfterUse,
                                                           CopyOf(context));
        // Takes the currencies without a type of their own, such as Energy, and keeps the currency
        // in the event. The context is not passed on, as this type has no field for it.
        default: return MakeOwned<PlayerEventUsedCurrency>(currency, amount, sink, spendOnItemType, totalAfterUse);
    }
}

Owned<PlayerEventGainedCurrency> PlayerEvents::GetCurrencyGainedEvent(Currencies currency, int64_t amount,
                                                                      CurrencySource source, int64_t totalAfterAdd,
                                                                      ItemType itemType,
                                                                      const AnalyticsContext* context) {
    switch (currency) {
        case Currencies::Coins:
            return MakeOwned<PlayerEventGainedCoins>(amount, source, totalAfterAdd, itemType, CopyOf(context));
        case Currencies::Diamonds:
            return MakeOwned<PlayerEventGainedGems>(amount, source, totalAfterAdd, CopyOf(context));
        case Currencies::Energy:
            // Energy that regenerates gives no entry, while energy from any other source does. The
            // test has to stand before the event is made.
            if (source == CurrencySource::Regeneration) return nullptr;
            return MakeOwned<PlayerEventGainedEnergy>(amount, source, totalAfterAdd, CopyOf(context));
        // EventCurrency ends up here too: its gains give no entry, although its uses have their
        // own event type.
        default: return nullptr;
    }
}

} // namespace GameLogic
