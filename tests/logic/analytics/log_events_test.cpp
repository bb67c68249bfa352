/*
 * Checks which currency changes produce a log event, under which code and with which text. Both
 * tests turn the result of a PlayerEvents call into one string through Show, so a single
 * comparison covers the code and the wording.
 */
#include <gtest/gtest.h>

#include "logic/analytics/currency_log_events.h"
#include "logic/board/item_type.h"
#include "sdk/serialization/value_ref.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using LogEvents = LogicTest;

// A null event becomes a word of its own, so a test can expect the absence of an event like any
// other result.
std::string Show(const PlayerEventBase* event) {
    return event ? Format("{0}: {1}", DynamicTypeOf(*event).TypeCode, event->EventDescription()) : "nothing";
}

TEST_F(LogEvents, EachCurrencyIsSpentUnderItsOwnCode) {
    const auto used = [](Currencies currency, ItemType item = ItemType::None) {
        // The temporary that Get is called on lives until the whole expression ends, so Show reads
        // the event in time.
        return Show(PlayerEvents::GetCurrencyUsedEvent(currency, 2, CurrencySink::CleanDust, item, 7, nullptr).Get());
    };
    EXPECT_EQ(used(Currencies::None), "nothing");
    // Without an item its place in the text stays empty, which leaves two spaces in a row.
    EXPECT_EQ(used(Currencies::Energy), "1: Used 2 Energy for CleanDust  total is now 7");
    EXPECT_EQ(used(Currencies::Coins, ItemType::Pie_01), "16: Used 2 Coins for CleanDust / Pie_01 total is now 7");
    EXPECT_EQ(used(Currencies::Diamonds), "17: Used 2 Diamonds for CleanDust  total is now 7");
    EXPECT_EQ(used(Currencies::EventCurrency), "18: Used 2 EventCurrency for CleanDust  total is now 7");
}

TEST_F(LogEvents, OnlyCoinsGemsAndEnergyThatDidNotRegenerateAreLoggedAsGains) {
    using enum CurrencySource;
    const auto gained = [](Currencies currency, CurrencySource source, ItemType item = ItemType::None) {
        return Show(PlayerEvents::GetCurrencyGainedEvent(currency, 2, source, 7, item, nullptr).Get());
    };
    EXPECT_EQ(gained(Currencies::Experience, DebugMenu), "nothing");
    // Energy is refused here for its source and not as a currency: from DebugMenu it is logged
    // under code 13.
    EXPECT_EQ(gained(Currencies::Energy, Regeneration), "nothing");
    EXPECT_EQ(gained(Currencies::Energy, DebugMenu), "13: Gained 2 energy from DebugMenu total is now 7");
    EXPECT_EQ(gained(Currencies::Diamonds, SupportGivenReward),
              "3: Was gifted 2 gems from SupportGivenReward total is now 7");
    EXPECT_EQ(gained(Currencies::Coins, ItemSold), "15: Gained 2 coins from ItemSold total is now 7");
    EXPECT_EQ(gained(Currencies::Coins, ItemSold, ItemType::Pie_01),
              "15: Gained 2 coins from selling Pie_01 total is now 7");
}

} // namespace
} // namespace GameLogic
