/*
 * Tests the player's shop record by itself: when a new roll is due, what is in stock and how much
 * of it was bought, the purchase history, and the offers already seen. Most tests use a
 * StoreStatus of their own and pass it the times and versions it compares; the stock test uses the
 * player's, because it goes through storage.
 */
#include "logic/shop/store_status.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/shop/shop_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using StoreStatusTest = ShopTest;

constexpr ShopItemId Red = ShopItemId::DailyDeal_RedBox;
constexpr ShopItemId Blue = ShopItemId::DailyDeal_BlueBox;

TEST_F(StoreStatusTest, RollsFallDueByVersionCycleAndTime) {
    StoreStatus status;
    // A status that has never been rolled is due even for cycle -1, which is below its default
    // cycle of 0.
    EXPECT_TRUE(status.ShouldDoQuarterlyUpdate(-1));

    status.SetCurrentShopItems({Red});
    status.SetLastQuarterlyCycleNumber(7);
    status.SetLastCycleLogicVersion(2);
    status.SetLastDynamicRefreshTime(StartTime);
    // Only a higher cycle number makes a roll due; an equal or older one doesn't.
    EXPECT_FALSE(status.ShouldDoQuarterlyUpdate(6));
    EXPECT_FALSE(status.ShouldDoQuarterlyUpdate(7));
    EXPECT_TRUE(status.ShouldDoQuarterlyUpdate(8));
    EXPECT_FALSE(status.ShouldDoUpdateBasedOnLogicVersion(2));
    EXPECT_TRUE(status.ShouldDoUpdateBasedOnLogicVersion(3));

    const VantDuration period = VantDuration::FromHours(8);
    // The end of the period is included: due at exactly 8 hours, not a millisecond sooner.
    EXPECT_FALSE(status.ShouldDoDynamicUpdate(period, StartTime + period - VantDuration::FromMilliseconds(1)));
    EXPECT_TRUE(status.ShouldDoDynamicUpdate(period, StartTime + period));
}

TEST_F(StoreStatusTest, TheStockSurvivesAFailedResetAndStorage) {
    Shop().ResetRotatingOffer({Red, Blue});
    Shop().CurrentRotatingOfferBought(Blue);
    // The duplicate must be noticed before the old stock is given up. Afterwards both ids are
    // still there in their order, and Blue still has its one purchase.
    EXPECT_THROW(Shop().ResetRotatingOffer({Blue, Blue}), DuplicateKeyException);

    StoreAndRestore();
    EXPECT_THAT(Shop().GetCurrentRotatingOfferItems(), ElementsAre(Red, Blue));
    EXPECT_EQ(Shop().GetCurrentRotatingOfferBoughtAmount(Blue), 1);
}

TEST_F(StoreStatusTest, AHistoryForgetsItsOldestRecordsButNotItsTotal) {
    StoreStatus status;
    // An item that was never bought answers with the epoch instead of failing.
    EXPECT_EQ(status.TrackedItemLastPurchase(Red), VantTime::Epoch);

    const auto minute = [](int32_t n) { return StartTime + VantDuration::FromMinutes(n); };
    // Makes 31 purchases of 2, for a total of 62. The history holds 30 records, so minute 0 is
    // dropped and minute 1 becomes the oldest. The 2 goes into the total, while a record's
    // Quantity is 1.
    for (int32_t n = 0; n <= 30; ++n) status.TrackedItemRecordPurchase(Red, minute(n), 2);

    EXPECT_EQ(status.TrackedItemPurchaseCount(Red), 62);
    ASSERT_EQ(status.TrackedItemPurchases(Red).size(), 30u);
    EXPECT_EQ(status.TrackedItemPurchases(Red).front().LastPurchase, minute(1));
    EXPECT_EQ(status.TrackedItemPurchases(Red).front().Quantity, 1);
    EXPECT_EQ(status.TrackedItemLastPurchase(Red), minute(30));
}

TEST_F(StoreStatusTest, AnOfferIsDiscoveredOncePerActivation) {
    // The activation number is part of what is compared, so the same offer in the same group
    // counts as new once the group is activated again.
    const auto impression = [](int32_t activation) {
        return DiscoveredOfferImpression{VantOfferId::FromString("Starter"), VantOfferGroupId::FromString("Welcome"),
                                         activation};
    };
    StoreStatus status;
    EXPECT_TRUE(status.TryAddDiscoveredOfferImpression(impression(1)));
    EXPECT_FALSE(status.TryAddDiscoveredOfferImpression(impression(1)));
    EXPECT_FALSE(status.HasDiscoveredOfferImpression(impression(2)));
}

TEST_F(StoreStatusTest, ANullCollectionReadsAsEmptyAndStaysNull) {
    using namespace VantSerialization;
    // Holds nothing but a null stock; the other members are absent and take their defaults.
    const std::vector<uint8_t> nullStock = {15, 2, 19, 6, 1, 17};
    const StoreStatus status = DeserializeTagged<StoreStatus>(nullStock);

    EXPECT_TRUE(status.GetCurrentRotatingOfferItems().empty());
    EXPECT_EQ(status.GetCurrentRotatingOfferBoughtAmount(Red), 0);
    const std::vector<uint8_t> written = {
        15, 2,  19, 6,  1,      // the stock, still null
        18, 18, 0,  2,          // and the other members at their defaults: no current shop items,
        2,  20, 0,  2,  26, 0,  // cycle and logic version 0,
        16, 28, 2,  2,  0,  17, // no next automatic showing,
        2,  30, 0,  2,  32, 0,  // offer sets 0,
        16, 38, 2,  2,  0,  17, // no dynamic refresh,
        19, 40, 0,  2,  15,     // no recorded purchases
        18, 42, 0,  16, 17,     // and no discovered impressions
    };
    // Reading the stock above must not have turned null into an empty list. The full comparison
    // also fixes the tags, order and defaults of the other members.
    EXPECT_EQ(SerializeTagged(status, VantSerializationFlags::Persisted), written);
}

} // namespace
} // namespace GameLogic
