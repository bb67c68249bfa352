/*
 * Runs the shop's actions against small configs built by two fixtures. The offer tests buy from
 * offer groups, which need a PlayerRefreshVantOffers first to give the player a state for them.
 * The stock tests roll the rotating offers, moving the clock or the stored logic version to make a
 * roll due. Both empty the wallet and then add exact amounts, so that a price shows as the
 * difference between refusal and success.
 */
#include "logic/actions/shop/offer_actions.h"
#include "logic/actions/shop/stock_actions.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/config/shared_globals.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "logic/shop/store_status.h"
#include "sdk/features/offers/offer_actions.h"
#include "tests/logic/actions/action_test.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

class OfferActions : public ActionTest {
protected:
    OfferActions() {
        // "Other" is defined but listed in no group below, and "Bundle" leaves its cost id and
        // amount blank because it is sold through IAP.
        AddRows<QuilloryOfferSourceConfigItem>(Config().Offers,
                                               "OfferId,CostType,CostId,CostAmount,FlashSalePriceModifier,"
                                               "MaxPurchasesPerActivation,[RewardType],[RewardId],[RewardAmount]\n"
                                               "Gems,Currency,Coins,100,20,3,Currency,Diamonds,5\n"
                                               "Other,Currency,Coins,1,0,1,Currency,Diamonds,5\n"
                                               "Bundle,IAP,,,,,Currency,Diamonds,5",
                                               Config());
        AddRows<QuilloryOfferGroupSourceItem>(Config().OfferGroups,
                                              "GroupId,Placement,Offers,TitleLocId\n"
                                              "Sale,Shop,Gems,Title\n"
                                              "Bundles,Popup,Bundle,Title",
                                              Config());
    }

    const QuilloryOfferGroupInfo& Group(const char* group = "Sale") {
        return FinishedConfig().OfferGroups[VantOfferGroupId::FromString(group)];
    }
    PlayerPreparePurchaseSoftCurrencyVantOffer Purchase(const char* offer, const char* group = "Sale") {
        return {Group(group), FinishedConfig().Offers[VantOfferId::FromString(offer)], Garage};
    }
};

TEST_F(OfferActions, EachPurchaseRaisesThePriceAndAnUnpaidOneIsRefused) {
    // The group has no state until the refresh below, so this refusal has to be checked before it.
    EXPECT_TRUE(Refuses(Purchase("Gems"), VantActionResult::VantOfferGroupHasNoState));
    Execute(PlayerRefreshVantOffers());
    EXPECT_TRUE(Refuses(Purchase("Other"), VantActionResult::VantOfferNotInGroup));

    SpendAll(Currencies::Coins);
    // The modifier of 20 adds 20 percent of the base price for each earlier purchase: 100, 120,
    // 140. Each turn begins with no coins, so price - 1 is one coin short and the single coin
    // added next makes the exact price.
    for (const int64_t price : {100, 120, 140}) {
        Wallet().AddCoins(price - 1, CurrencySource::TestCase);
        EXPECT_TRUE(RefusesOnCommit(Purchase("Gems"), ActionResult::NotEnoughCurrency));
        Wallet().AddCoins(1, CurrencySource::TestCase);
        EXPECT_TRUE(Succeeds(Purchase("Gems")));
        EXPECT_EQ(Wallet().GetAmountOfCoins(), 0);
    }
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), StartupValues::DiamondsAtStart + 15);
    // The wallet is empty here too, yet the answer is the limit of three purchases and not the
    // missing coins, so the limit is checked first.
    EXPECT_TRUE(Refuses(Purchase("Gems"), VantActionResult::VantOfferNotPurchasable));
}

TEST_F(OfferActions, AnOfferSoldForMoneyCannotBePaidInCoins) {
    Execute(PlayerRefreshVantOffers());
    EXPECT_TRUE(RefusesOnCommit(Purchase("Bundle", "Bundles"), ActionResult::NotEnoughCurrency));
}

TEST_F(OfferActions, AnImpressionIsReportedOnceForEachActivation) {
    const PlayerOfferImpressionDiscovered impression(VantOfferId::FromString("Gems"), Group().GroupId, "Desktop",
                                                     nullptr, true, 9);
    // The first turn runs before any refresh, so an impression needs no group state. Within a turn
    // the repeat is accepted without effect, and the refresh at the end starts a new activation,
    // which lets the same impression count again.
    for (int32_t activation = 0; activation < 2; ++activation) {
        EXPECT_TRUE(Succeeds(impression));
        EXPECT_EQ(Reported<AnalyticEventOfferImpressionDiscovered>().AnalyticsImpressionId, 9);
        EXPECT_TRUE(SucceedsIdly(impression));
        Execute(PlayerRefreshVantOffers());
    }

    Player().StoreStatus->IncrementShopOfferSetCount();
    EXPECT_TRUE(Succeeds(SetShopOfferLastOpened()));
    EXPECT_FALSE(Player().StoreStatus->ShouldShowShopOfferNotification());
}

class StockActions : public ActionTest {
protected:
    static constexpr ShopItemId Offer = ShopItemId::RotateOffer_StartGlovesSet_01;

    StockActions() {
        Define(Lamp_01);
        Config().SharedGlobals.Edit().ShopRefreshDuration = VantDuration::FromHours(2);
        RotatingOfferGroupDefinition group(
            1, {{Offer, RotatingOfferSource{Offer, Lamp_01, 3, 1, Currencies::Diamonds, 10}.ToConfigData()}});
        group.ConfigKey = RotatingOfferGroupId::FromString("Lamps");
        Config().RotatingOffers.Add(std::move(group));
        Progress().SetItemDiscovered(Lamp_01);
    }

    StoreStatus& Shop() { return *Player().StoreStatus; }

    /// Whether the action brings a new stock, of which nothing has been bought.
    bool Restocks(const ModelAction& action) {
        // Records a purchase first, so that the bought amount cannot be 0 beforehand. If it is 0
        // after the action, the stock was replaced; if the purchase is still there, the action
        // succeeded for another reason.
        Shop().CurrentRotatingOfferBought(Offer);
        EXPECT_TRUE(Succeeds(action));
        return Shop().GetCurrentRotatingOfferBoughtAmount(Offer) == 0;
    }
};

TEST_F(StockActions, TheStockAndThePeriodFallDueApart) {
    EXPECT_TRUE(Succeeds(TryRollShopItems()));
    EXPECT_THAT(Shop().GetCurrentShopItems(), ElementsAre(Offer));
    EXPECT_TRUE(Refuses(TryRollShopItems(), ActionResult::ShopItemsRollNotDue));

    // At 3 hours only the 2 hour period is due: the purchase survives, and the refresh time
    // becomes Start + 2 hours, the end of the period, not the moment of the roll. At 6 hours the
    // stock is due as well.
    Advance(VantDuration::FromHours(3));
    EXPECT_FALSE(Restocks(TryRollShopItems()));
    EXPECT_EQ(Shop().GetLastDynamicRefreshTime(), Start + VantDuration::FromHours(2));
    Advance(VantDuration::FromHours(3));
    EXPECT_TRUE(Restocks(TryRollShopItems()));

    // A stock rolled under another logic version is due at once, with no time passed. The roll
    // settles this, so the next one is refused.
    Shop().SetLastCycleLogicVersion(Player().LogicVersion - 1);
    EXPECT_TRUE(Restocks(TryRollShopItems()));
    EXPECT_TRUE(Refuses(TryRollShopItems(), ActionResult::ShopItemsRollNotDue));
}

TEST_F(StockActions, ANewStockCostsTwentyGems) {
    Execute(TryRollShopItems());
    SpendAll(Currencies::Diamonds);
    // One short of two payments: 39 - 20 leaves 19, which cannot pay for a second reset.
    Wallet().AddDiamonds(39, CurrencySource::TestCase);

    EXPECT_TRUE(Restocks(ForceResetRotatingOffer(Garage)));
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), 19);
    EXPECT_TRUE(Refuses(ForceResetRotatingOffer(Garage), ActionResult::NotEnoughCurrency));
}

} // namespace
} // namespace GameLogic
