/*
 * Runs a shop event, its offers and the board event it is linked with through a simulated
 * calendar. The long test follows the shop from preview through sales, level rewards and an
 * extension to the point where leftover tickets are turned into coins, and then into its second
 * run. The shorter tests isolate single rules: when a shop can be resolved, how an offer waits for
 * another, what a saved shop does when its offer is missing from the config, and how free offer
 * places are given out.
 */
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using namespace GameEventExtensions;
using ShopEventTest = EventTest;

const EventId Market = EventId::FromString("Market");
const EventId Fair = EventId::FromString("Fair");
const EventCurrencyId Tickets = EventCurrencyId::FromString("Tickets");
const EventOfferId First = EventOfferId::FromString("First");
const EventOfferId Second = EventOfferId::FromString("Second");

ShopEventModel& State(EventGame& game) {
    return *Ptr(game.Player().ShopEvents->TryGetState(Market));
}

bool IsOnSale(EventGame& game, EventOfferId offer) {
    return State(game).EventOffers.IsActive(offer, game.Player());
}

size_t Buttons(EventGame& game) {
    return GetVisibleShopEvents(game.Player()).ToVector().size();
}

void GiveTickets(EventGame& game, int64_t amount) {
    game.Player().Wallet->AddEventCurrency(Tickets, amount, CurrencySource::DebugMenu);
}

// Config cells that make an offer wait for First. The tests pass "true" where First is bought and
// "false" where it merely expires.
Row AfterFirst(const char* consumed, const char* delay) {
    return {{"PrecursorId", "First"}, {"PrecursorConsumed", consumed}, {"PrecursorDelay", delay}};
}

TEST(ShopEvent, LivesThroughAllItsPhases) {
    EventGame::PlayWithAndWithoutSaving([](EventGame& game) {
        game.AddOffer("First", {{"MaxPurchases", "1"}});
        game.AddOffer("Second", AfterFirst("true", "0"));
        game.AddMarket({{"Offers", "First, Second"}, {"HintedBoardEventInfos", "Fair"}, {"Levels", "Looping"}});
        game.AddFair({{"HintedShopEvent", "Market"}});
        // Taken only after the offers, the shop and the board event have been added, since it
        // refers to an entry of the finished config.
        const BoardEventInfo& fair = game.FinishedConfig().BoardEvents[Fair];

        game.RunToHour(12);
        EXPECT_EQ(Buttons(game), 1U);
        // The button already shows during the preview, although the shop does not count as active
        // yet.
        EXPECT_FALSE(HasActiveShop(fair, game.Player()));

        game.RunToHour(24);
        EXPECT_TRUE(HasActiveShop(fair, game.Player()) && State(game).TryGetHintedBoardEventActive(game.Player()));
        EXPECT_EQ(game.Player().Wallet->GetEventCurrencies(), std::vector{Tickets});
        EXPECT_TRUE(game.Player().ProgressState->HasStartedEventAtLeastOnce("Market"));
        EXPECT_TRUE(IsOnSale(game, First) && !IsOnSale(game, Second));
        // MaxPurchases is 1, so this purchase sells First out. Second waits for exactly that with
        // a delay of 0 and is on sale at once.
        State(game).PurchaseEventShopOffer(First, game.Player());
        EXPECT_TRUE(!IsOnSale(game, First) && IsOnSale(game, Second));
        // The repeated purchase still returns one entry, so the size of the result does not tell
        // whether anything was granted. The gem count does.
        EXPECT_EQ(State(game).PurchaseEventShopOffer(First, game.Player()).size(), 1U);
        EXPECT_EQ(game.GemsGained(), 10) << "A sold-out offer grants nothing";

        game.RunToHour(66);
        EXPECT_TRUE(IsEndingSoon(*State(game).Info(), game.Player()));
        GiveTickets(game, 250);
        State(game).AddPoints(75);
        State(game).UpdateEventSeenState(game.Player());
        EXPECT_EQ(State(game).LastSeenLevel, 4);
        // The 10 gems come from the offer, the other addends from the four levels that 75 points
        // pass. The fourth pays 1 again because the levels loop.
        EXPECT_EQ(game.GemsGained(), 10 + 1 + 2 + 4 + 1);

        game.RunToHour(72);
        // The 250 tickets are still there, but the shop cannot be resolved at this hour.
        EXPECT_FALSE(State(game).CanBeResolved || State(game).TryGetHintedBoardEventActive(game.Player()));
        RewardExtendGameEvents extension;
        extension.EventId = Fair;
        extension.Consume(game.Player(), nullptr);

        game.RunToHour(75);
        // The reward names only the board event, yet the shop is the one examined here: one hour
        // left at hour 75 puts its end at hour 76.
        EXPECT_EQ(*State(game).GetRemainingTime(game.Player()), VantDuration::FromHours(1));

        game.RunToHour(84);
        EXPECT_TRUE(State(game).CanBeResolved);
        EXPECT_EQ(Buttons(game), 1U) << "Out of sight, but it waits to be resolved";
        EXPECT_EQ(State(game).EventOffers.TryGetState(First)->NumFinalized, 1);
        State(game).Resolve(game.Player());
        // Resolving pays one coin for each of the 250 leftover tickets and empties the ticket
        // balance, after which nothing keeps the button alive.
        EXPECT_EQ(game.CoinsGained(), 250);
        EXPECT_EQ(*State(game).GetCurrency(game.Player()), 0);
        EXPECT_EQ(Buttons(game), 0U);

        game.RunToHour(HoursPerWeek + 24);
        EXPECT_EQ(State(game).NumActivated, 2);
        // The second activation starts from nothing: progress and the marks of what was already
        // seen are both cleared.
        EXPECT_EQ(State(game).Level + State(game).Points + State(game).LastSeenLevel + State(game).LastSeenPoints, 0);
    });
}

TEST_F(ShopEventTest, IsResolvableOnlyWithLeftoversAndAfterItsBoardEvents) {
    AddMarket({{"HintedBoardEventInfos", "Fair"}});
    AddFair();
    RunToHour(24);
    // CheckCanBeResolved leaves its answer in a field, so the lambda has to run it again before
    // each read.
    const auto check = [&] {
        State(*this).CheckCanBeResolved(Player());
        return State(*this).CanBeResolved;
    };

    EXPECT_FALSE(check());
    GiveTickets(*this, 5);
    EXPECT_TRUE(check());
    // Set by hand to stand for a board event that still waits to be resolved. It blocks the shop
    // even though 5 tickets are left over.
    Player().BoardEvents->TryGetState(Fair)->CanBeResolved = true;
    EXPECT_FALSE(check());
}

TEST_F(ShopEventTest, ADelayedOfferStartsEvenAfterItsEvent) {
    AddOffer("First", {{"MaxActivations", "1"}});
    AddOffer("Second", AfterFirst("false", "100h"));
    AddMarket({{"Offers", "First, Second"}});
    RunToHour(24);
    // First expires at hour 24, so a delay of 100 hours ends at hour 124. The checks at 123 and
    // 125 enclose that moment.
    State(*this).ExpireEventShopOffer(First, Player());

    RunToHour(123);
    EXPECT_FALSE(IsOnSale(*this, Second));
    RunToHour(125);
    EXPECT_TRUE(IsOnSale(*this, Second));
    // An offer that this shop does not list is rejected with an exception instead of being
    // ignored.
    EXPECT_THROW(State(*this).ExpireEventShopOffer(EventOfferId::FromString("Third"), Player()),
                 InvalidOperationException);
}

TEST(ShopEvent, AnOfferCanLeaveTheConfigAndReturn) {
    using namespace VantSerialization;
    // The config passed here is what references in the bytes are resolved against, so reading the
    // same bytes with another game's config can give a different Info.
    const auto read = [](const std::vector<uint8_t>& bytes, EventGame& game) {
        return DeserializeTagged<ShopEventModel>(bytes, VantSerializationFlags::Persisted, &game.FinishedConfig());
    };
    EventGame with;
    with.AddOffer("First");
    with.AddMarket({{"Offers", "First"}});
    with.RunToHour(24);
    State(with).PurchaseEventShopOffer(First, with.Player());
    const std::vector<uint8_t> original = SerializeTagged(State(with), VantSerializationFlags::Persisted);

    EventGame without;
    without.AddMarket();
    const auto retired = read(original, without);
    // The state of the offer outlives its config entry and only its Info is null.
    EXPECT_FALSE(retired->EventOffers.TryGetState(First)->Info);

    const auto returned = read(SerializeTagged(*retired, VantSerializationFlags::Persisted), with);
    // Comparing whole byte strings proves that the detour through the smaller config lost nothing,
    // including the purchase made above.
    EXPECT_EQ(SerializeTagged(*returned, VantSerializationFlags::Persisted), original);
}

TEST_F(ShopEventTest, FreePlacesGoToTheFirstOffersThatCanStart) {
    AddOffer("Off", {{"IsEnabled", "false"}});
    AddOffer("First");
    AddOffer("Second");
    std::vector<Ptr<const EventOfferInfo>> offers;
    for (const EventOfferInfo& offer : FinishedConfig().EventOffers.Values()) offers.emplace_back(&offer);

    const auto taken = EventOfferId::FromString("Taken");
    // A null id marks a free place. One place is taken and one is free, so at most one offer can
    // start.
    std::vector<EventOfferId> places{taken, nullptr};
    PlayerEventOfferModel states;
    states.TryStartActivationCustom(Player(), offers, places);
    // The disabled offer is passed over, First gets the free place and is written into the list,
    // and Second finds none left. The occupied place stays as it was.
    EXPECT_EQ(places, (std::vector{taken, First}));
    EXPECT_TRUE(states.IsActive(First, Player()) && !states.IsActive(Second, Player()));
}

} // namespace
} // namespace GameLogic
