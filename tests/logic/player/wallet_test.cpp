/*
 * Exercises the player's wallet: currencies split into a bought and a free half, the energy timer,
 * and the item pockets. The source passed when adding decides which half grows, and spending
 * drains the bought half before the free one. Changes are announced through the wallet's events,
 * so many tests attach a recorder before the step they examine and then compare both the balances
 * and the reports. Energy regeneration takes the current time as an argument, which lets the tests
 * choose exact moments around the due time.
 */
#include "logic/player/wallet/wallet.h"

#include <gmock/gmock.h>

#include "logic/board/item_type.h"
#include "logic/player/requirements/cost.h"
#include "sdk/core/exceptions.h"
#include "sdk/model/actions/player_action.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using enum CurrencyUsageResult;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The source decides the half: a ShopPurchase counts as free money and an IAPPurchase as bought.
constexpr auto Free = CurrencySource::ShopPurchase;
constexpr auto Bought = CurrencySource::IAPPurchase;
constexpr auto Sink = CurrencySink::TestCase;
constexpr auto Glove = ItemType::GardenGloves_01;
constexpr auto Lamp = ItemType::Lamp_01;
const EventCurrencyId Shells = EventCurrencyId::FromString("Shells");
const EventCurrencyId Acorns = EventCurrencyId::FromString("Acorns");

// Copies every announced change into a list. Changes is declared before Token because members are
// initialized in that order, and the vector must exist before the subscription can deliver. The
// callback holds the address of this object, so a recorder must stay where it was built.
template <class Change>
struct Recorder {
    explicit Recorder(const Event<const Change&>& event)
        : Token(event.Subscribe([this](const Change& change) { Changes.push_back(change); })) {}

    std::vector<Change> Changes;
    Subscription Token;
};

TEST(Wallet, TheBoughtHalfPaysFirst) {
    struct Case {
        // These are amounts; the plain names Bought and Free in the test body are the currency
        // sources.
        int64_t Bought, Free, Price, BoughtPaid, FreePaid;
    };
    for (const Currencies currency : {Currencies::Coins, Currencies::Diamonds, Currencies::EventCurrency}) {
        // With 3 bought and a price of 5, the bought half gives 3 and the free half 2. A price of
        // zero still succeeds and is reported with zero amounts. A negative bought half pays
        // nothing and is not evened out, so the free half covers all 5.
        for (const Case& c : {Case{3, 10, 5, 3, 2}, {7, 10, 5, 5, 0}, {3, 10, 0, 0, 0}, {-2, 10, 5, 0, 5}}) {
            Wallet wallet;
            wallet.AddCurrency(currency, c.Bought, Bought, {}, Shells);
            wallet.AddCurrency(currency, c.Free, Free, {}, Shells);
            const Recorder removed(wallet.Events->CurrencyRemoved);

            EXPECT_EQ(wallet.TryToUse(currency, c.Price, Sink, {}, Shells), UsageOk);

            EXPECT_EQ(wallet.GetCurrencyAmountHard(currency, Shells), c.Bought - c.BoughtPaid);
            EXPECT_EQ(wallet.GetCurrencyAmountFree(currency, Shells), c.Free - c.FreePaid);
            ASSERT_EQ(removed.Changes.size(), 1);
            EXPECT_EQ(removed.Changes[0].BoughtAmount, c.BoughtPaid);
            EXPECT_EQ(removed.Changes[0].FreeAmount, c.FreePaid);
            // The id is passed for each currency, but the report carries it only when the currency
            // is an event currency.
            EXPECT_EQ(removed.Changes[0].EventCurrency == Shells, currency == Currencies::EventCurrency);
        }
    }
}

TEST(Wallet, RefusalsAndSpentExperienceChangeNothing) {
    Wallet wallet(/*coins=*/10, /*experience=*/10, /*diamonds=*/10, /*energy=*/10);
    wallet.AddScrews(10, Bought);
    const Recorder removed(wallet.Events->CurrencyRemoved);

    for (const Currencies currency :
         {Currencies::Coins, Currencies::Diamonds, Currencies::Screws, Currencies::Energy}) {
        EXPECT_EQ(wallet.TryToUse(currency, 11, Sink), NotEnough);
        EXPECT_EQ(wallet.TryToUse(currency, -1, Sink), CannotUseNegativeAmount);
        // The second field is the shortage as a positive number: 13 wanted less 10 held is 3.
        EXPECT_THAT(wallet.CanAfford(currency, 13), FieldsAre(false, 3));
        EXPECT_THAT(wallet.CanAfford(currency, 10), FieldsAre(true, 0));
    }
    // Experience is accepted as payment but not taken: 99 out of 10 succeeds, the balance stays
    // and nothing is reported.
    EXPECT_EQ(wallet.TryToUse(Currencies::Experience, 99, Sink), UsageOk);
    EXPECT_EQ(wallet.GetAmountOfExperience(), 10);
    EXPECT_THAT(removed.Changes, IsEmpty());
}

TEST(Wallet, UnsupportedCurrenciesAndCostsThrow) {
    Wallet wallet;
    EXPECT_THROW(wallet.AddCurrency(Currencies::None, 1, Free), NotImplementedException);
    // Without an id, the wallet cannot tell which event currency is meant, so these calls throw
    // instead of returning a result.
    EXPECT_THROW(wallet.AddCurrency(Currencies::EventCurrency, 1, Free), NotImplementedException);
    EXPECT_THROW(wallet.TryToUse(Currencies::EventCurrency, 1, Sink), NotImplementedException);
    EXPECT_THROW(wallet.CanAfford(Currencies::EventCurrency, 1), NotImplementedException);

    StartGameLogic();
    EXPECT_THROW(wallet.TryToPayCost(GameCurrencyCost(Currencies::Energy, 1), Sink), ArgumentOutOfRangeException);
    EXPECT_THROW(wallet.TryToPayCost(NoCost(), Sink), ArgumentOutOfRangeException);
    // The sign is checked before the kind of currency: the same energy cost throws for 1 but
    // returns a refusal for -1.
    EXPECT_EQ(wallet.TryToPayCost(GameCurrencyCost(Currencies::Energy, -1), Sink), CannotUseNegativeAmount);
}

TEST(Wallet, EventCurrenciesListTheFreeOnesFirst) {
    Wallet wallet;
    wallet.AddEventCurrency(Acorns, 4, Bought);
    wallet.AddEventCurrency(Shells, 1, Free);
    wallet.AddEventCurrency(Shells, 2, CurrencySource::IAPShopOfferPurchase);

    // Acorns were added first but only bought, so Shells, which has a free part, is listed ahead
    // of them.
    EXPECT_THAT(wallet.GetEventCurrencies(), ElementsAre(Shells, Acorns));
    // The total joins both sources, 1 and 2.
    EXPECT_EQ(wallet.GetAmountOfEventCurrencies().At(Shells), 3);
    EXPECT_FALSE(wallet.GetTargetEventCurrency(/*bought=*/false).ContainsKey(Acorns));
}

// Asks about Shells on every run but adds a coin only on commit. The coin raises CurrencyAdded, so
// a subscriber gets to run in the middle of the committed action.
struct AskForShells final : PlayerActionCore<PlayerModel> {
    VantActionResult Execute(PlayerModel& player, bool commit) const override {
        player.Wallet->CanAfford(EventCurrencyCost(Shells, 1));
        if (commit) player.Wallet->AddCoins(1, Free);
        return VantActionResult::Success;
    }
};

using WalletOfPlayer = LogicTest;

// Asking whether an event currency cost can be paid may create an entry for that currency, and
// this must happen only for the action itself. Acorns are asked for outside an action and by a
// subscriber during one, and neither may leave an entry.
TEST_F(WalletOfPlayer, OnlyACommittedActionMakesEntriesByAsking) {
    Wallet& wallet = *StoreAndRestore().Wallet;
    const auto viewAsks = [&] { wallet.CanAfford(EventCurrencyCost(Acorns, 5)); };
    const Subscription view = wallet.Events->CurrencyAdded.Subscribe(viewAsks);

    int64_t difference = 0;
    EXPECT_FALSE(wallet.CanAfford(EventCurrencyCost(Acorns, 5), &difference));
    // This overload reports the balance less the price, 0 - 5, so a shortage is negative here.
    EXPECT_EQ(difference, -5);
    Execute(AskForShells());

    EXPECT_THAT(wallet.GetEventCurrencies(), ElementsAre(Shells));
}

TEST(Wallet, EnergyComesBackOnItsTimer) {
    constexpr VantTime Due = VantTime::Epoch + VantDuration::FromDays(1);
    constexpr VantDuration Period = VantDuration::FromMinutes(2);
    constexpr VantDuration Moment = VantDuration::FromMilliseconds(1);
    struct Case {
        int64_t Before;
        VantTime Now;
        int64_t After;
        Nullable<VantTime> NextDue;
    };
    // At exactly Due nothing happens; the time must be past it. One millisecond later gives one
    // unit, and the next is due a full period after now, not after Due. Just under 22 minutes
    // gives one unit for Due and ten for the whole two-minute periods since, so 40 becomes 51. In
    // the last case regeneration stops at 100 and the timer is cleared.
    for (const Case& c : {Case{95, Due, 95, Due},
                          {95, Due + Moment, 96, Due + Moment + Period},
                          {40, Due + Period * 11 - Moment, 51, Due + Period * 12 - Moment},
                          {95, Due + Period * 10, 100, nullptr}}) {
        Wallet wallet(0, 0, 0, c.Before);
        wallet.SetNextPossibleEnergyRefillTimeIfNeeded(Due, /*force=*/false);
        // Without force a running timer is left alone, so the first due time still counts.
        wallet.SetNextPossibleEnergyRefillTimeIfNeeded(Due + Period, /*force=*/false);

        wallet.CheckIfEnergyShouldBeRegenerated(c.Now, Period);

        EXPECT_EQ(wallet.GetAmountOfEnergy(), c.After);
        EXPECT_EQ(wallet.GetNextPossibleEnergyRefillTime(), c.NextDue);
    }

    Wallet wallet(0, 0, 0, 90);
    wallet.SetNextPossibleEnergyRefillTimeIfNeeded(Due, /*force=*/false);
    // The limit of 100 binds only regeneration: an added amount may pass it, and the timer is then
    // cleared.
    wallet.AddEnergy(15, Free);
    EXPECT_EQ(wallet.GetAmountOfEnergy(), 105);
    EXPECT_EQ(wallet.GetNextPossibleEnergyRefillTime(), nullptr);
}

TEST(Wallet, EachBoardHasItsOwnPocket) {
    Wallet wallet;
    const Recorder legacy(wallet.Events->EventPocketContentChanged);
    // A null board means the Garage pocket, where the glove is found below.
    wallet.AddItemToPocket(Glove, nullptr);
    wallet.AddItemToPocket(ItemType::None, MergeBoardId::Garage);
    wallet.AddItemToFirstSlotInPocket(Lamp, MergeBoardId::Garage);
    // The legacy event boards share one pocket: what is added through one board is removed through
    // another.
    wallet.AddItemToPocket(Lamp, MergeBoardId::LegacyEventOrrith);
    wallet.AddItemToPocket(Lamp, MergeBoardId::Test);

    EXPECT_THAT(wallet.GetAllItemsInPocket(MergeBoardId::Garage), ElementsAre(Lamp, Glove));
    EXPECT_THAT(wallet.GetAllItemsInPocket(MergeBoardId::Test), IsEmpty());
    EXPECT_EQ(wallet.RemoveFirstItemFromPocket(MergeBoardId::LegacyEventCassimer), Lamp);
    EXPECT_EQ(wallet.RemoveFirstItemFromPocket(MergeBoardId::LegacyEventCassimer), ItemType::None);
    // One addition and one removal; taking from the empty pocket reports nothing.
    EXPECT_EQ(legacy.Changes.size(), 2);
}

TEST(Wallet, BulkChangesOfAPocketAreReportedAsRemovals) {
    const MergeBoardId garage = MergeBoardId::Garage;
    constexpr auto Moth = ItemType::Moth_01;
    Wallet wallet;
    for (const ItemType item : {Glove, Lamp, Moth, Glove, Moth, ItemType::Lamp_02})
        wallet.AddItemToPocket(item, garage);
    const Recorder pocket(wallet.Events->PocketContentChanged);

    // Both moths go in a single report, and the repeated call finds none and stays silent.
    wallet.FindAndRemoveAllItemTypesFromPocket(garage, nullptr, Moth);
    wallet.FindAndRemoveAllItemTypesFromPocket(garage, nullptr, Moth);
    // A replacement is reported under the new item, so Lamp_02 turning into a glove reads as one
    // glove. Clearing then reports per type: the two first gloves and this one make 3, and one
    // lamp is left.
    wallet.ReplaceItemsInPocket(garage, nullptr, {{ItemType::Lamp_02, Glove}});
    wallet.ClearWallet(garage);

    const auto removal = [&](ItemType item, int32_t count) {
        return FieldsAre(item, garage, count, PlayerPocketChangeEventType::Removed);
    };
    EXPECT_THAT(pocket.Changes, ElementsAre(removal(Moth, 2), removal(Glove, 1), removal(Glove, 3), removal(Lamp, 1)));
    EXPECT_THAT(wallet.GetAllItemsInPocket(garage), IsEmpty());
}

} // namespace
} // namespace GameLogic
