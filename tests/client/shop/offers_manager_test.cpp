/*
 * Runs the offers manager inside a started game and checks what it lists at a placement, what an
 * offer costs and has left, and how a purchase ends. Tests look an offer up by placement and id,
 * buy it, and read the counters that the purchase callbacks fill. An offer for game currency
 * completes within the call, while one through the store completes only after the game has been
 * stepped for a while. After a restart the fixture has to listen again before it buys.
 */
#include "client/shop/offers/offers_manager.h"

#include "client/shop/iap_manager.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::SizeIs;

const OfferPlacementId Weekly = OfferPlacementId::FromString("GarageShop");
const OfferPlacementId Flash = OfferPlacementId::FromString("GarageShopFlash");
// Upper bound for a store purchase to complete; the last test also lets all of it pass to catch a
// late second completion.
constexpr double ValidationSeconds = 30;

class OffersManagerTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Listen();
    }

    /// A restart brings a new manager.
    void Listen() {
        _updates = Offers().OffersSetUpdated.Subscribe([this](bool purchased) { updates.push_back(purchased); });
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
    }

    static IOffersManager& Offers() { return OffersManager::Offers(); }

    // Searches the used offers along with the active ones, so an offer that is sold out is still
    // found. Gives null when no group at the placement has the id.
    ActiveOfferPtr OnlyOffer(OfferPlacementId placement, std::string_view id) const {
        for (const auto& group : OffersExtensions::GetActiveAndUsedOffers(Offers(), placement)) {
            for (const auto& offer : group->Offers()) {
                if (offer->Info().OfferId.ToString() == id) return offer;
            }
        }
        return nullptr;
    }

    // Either callback may run before this returns, so the counters can be checked straight after
    // it for a game-currency offer or a refusal.
    void Buy(const ActiveOfferPtr& offer) {
        Offers().PurchaseOffer(
            offer->Info(), offer->ParentGroup().Group(), [this](const auto&, const auto&) { ++completed; },
            [this](const PurchaseResult& result) { failures.push_back(result); });
    }

    int completed = 0;
    std::vector<PurchaseResult> failures;
    std::vector<bool> updates;

private:
    // Declared after the vector that its callback writes to, and so destroyed before it.
    Vantor::Subscription _updates;
};

TEST_F(OffersManagerTest, ListsTheGroupsOfAPlacementWithPricesAndPurchasesLeft) {
    const ActiveOfferGroups weekly = OffersExtensions::GetActiveOffers(Offers(), Weekly);
    ASSERT_THAT(weekly, SizeIs(1));
    EXPECT_EQ(weekly[0]->Group().GroupId.ToString(), "Weekly");
    ASSERT_THAT(weekly[0]->Offers(), SizeIs(2));
    const ActiveOfferPtr bundle = weekly[0]->Offers()[0];
    const ActiveOfferPtr purse = weekly[0]->Offers()[1];
    EXPECT_EQ(purse->Info().OfferId.ToString(), "CoinPurse");
    EXPECT_EQ(purse->AvailablePurchases(), 5);
    EXPECT_EQ(&bundle->ParentGroup(), weekly[0].get());
    EXPECT_EQ(bundle->PurchasePrice().StoreText, "$7.99");
    // A store price carries only the store's text. A game-currency price, as checked below,
    // carries a currency and an amount.
    EXPECT_FALSE(bundle->PurchasePrice().Currency);
    EXPECT_EQ(bundle->AvailablePurchases(), 1);
    EXPECT_TRUE(bundle->CanBePurchased());
    ASSERT_TRUE(weekly[0]->Activation());
    // With a single group listed, the nearest expiry can only be the end of that group's
    // activation.
    EXPECT_EQ(OffersExtensions::NearestExpiryTime(weekly), weekly[0]->Activation()->EndAt);
    EXPECT_TRUE(OffersExtensions::NearestOfferDeadline(Offers(), Weekly));

    // A game-currency offer is priced in its own currency.
    const OfferPrice hourglass = OnlyOffer(Flash, "FlashHourglass")->PurchasePrice();
    EXPECT_EQ(hourglass.Currency, Currencies::Diamonds);
    EXPECT_EQ(hourglass.Amount, 5);
    EXPECT_TRUE(OffersExtensions::HasActiveOffers(Offers(), Flash));
    EXPECT_FALSE(OffersExtensions::HasActiveOffers(Offers(), OfferPlacementId::FromString("Nowhere")));
}

TEST_F(OffersManagerTest, AGameCurrencyOfferIsBoughtAtOnceAndCountsDown) {
    // Leaves plenty of coins for two purchases at a price like the 90 read below, so the third is
    // refused for its limit and not for want of coins.
    RestartWith([](PlayerModel& player) { player.Wallet->AddCoins(1000, CurrencySource::TestCase); });
    Listen();
    Buy(OnlyOffer(Flash, "FlashDuster"));
    EXPECT_EQ(completed, 1);
    // One purchase raises one update, flagged as a purchase, with no step of the game in between.
    EXPECT_THAT(updates, testing::ElementsAre(true));
    EXPECT_EQ(OnlyOffer(Flash, "FlashDuster")->AvailablePurchases(), 1);

    Buy(OnlyOffer(Flash, "FlashDuster"));
    const ActiveOfferPtr usedUp = OnlyOffer(Flash, "FlashDuster");
    ASSERT_TRUE(usedUp);
    EXPECT_EQ(usedUp->AvailablePurchases(), 0);
    EXPECT_FALSE(usedUp->CanBePurchased());
    EXPECT_EQ(usedUp->PurchasePrice().Currency, Currencies::Coins);
    EXPECT_EQ(usedUp->PurchasePrice().Amount, 90);

    // Sold out, the action refuses.
    Buy(usedUp);
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].FailureReason(), FailureReason::VantorActionFailed);
    EXPECT_FALSE(failures[0].ProductId());
    EXPECT_EQ(completed, 2);
}

TEST_F(OffersManagerTest, AnInAppOfferWaitsForTheServersOrderThenBuysThroughTheStore) {
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Buy(OnlyOffer(Weekly, "GardenerBundle"));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, ValidationSeconds));
    EXPECT_THAT(failures, SizeIs(0));
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 400);
    EXPECT_EQ(dynamic_cast<OffersManager&>(Offers()).NumPendingOffers(), 0u);
    const ActiveOfferPtr bought = OnlyOffer(Weekly, "GardenerBundle");
    ASSERT_TRUE(bought) << "the group still sells its coin purse";
    EXPECT_FALSE(bought->CanBePurchased()) << "sold once in an activation";
    EXPECT_EQ(bought->AvailablePurchases(), 0);
}

TEST_F(OffersManagerTest, ABuyThatTheModelWouldRefuseIsTurnedDownWithoutAnError) {
    // A second tap while the store still handles the first, and one on the offer as the popup still shows it once the
    // first has used up its limit. An error in the log fails the test.
    const ActiveOfferPtr offer = OnlyOffer(Weekly, "GardenerBundle");
    Buy(offer);
    // Waits until the player's model holds the first purchase as pending, so that the next tap
    // falls in the middle of it.
    ASSERT_TRUE(StepUntil([this] { return !Player().PendingInAppPurchases.empty(); }, ValidationSeconds));
    Buy(offer);
    // The refusal is already here without a step, while the first purchase goes on to complete.
    ASSERT_THAT(failures, SizeIs(1));
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, ValidationSeconds));
    Buy(offer);
    ASSERT_THAT(failures, SizeIs(2));
    for (const PurchaseResult& failure : failures) {
        EXPECT_EQ(failure.FailureReason(), FailureReason::FailedToPrepareOrder);
    }
    Advance(ValidationSeconds);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(dynamic_cast<OffersManager&>(Offers()).NumPendingOffers(), 0u);
}

} // namespace
} // namespace Client
