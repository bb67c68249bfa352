/*
 * Checks shop items built from single rows: their price, limit, purchase check, delivery, place in
 * the shop's tabs and stored form. Most tests start from BoxRow(), change a column or two, and
 * pass the row to Build(), which gives the item without adding it to the config. Buy() then
 * records purchases in the player's StoreStatus, and the price curve and the limiter both work
 * from that record. The record belongs to the player and not to the item, so tests that loop over
 * cases with one id erase it first.
 */
#include <gmock/gmock.h>

#include "logic/player/requirements/cost.h"
#include "logic/shop/shop_catalog.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/shop/shop_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

constexpr ShopItemId Box = ShopItemId::DailyDeal_BlueBox;

class ShopItemTest : public ShopTest {
protected:
    // The price is 10 coins plus 5 for each counted purchase. MaxPurchases is set for every
    // limiter, though only some of them heed it.
    static ShopItemInfoSource BoxRow(std::string limiter = "NoLimitButRecord", std::string curve = "Linear") {
        return {.ShopItemId = Box,
                .Type = "BoardShopItem",
                .Item = ItemType::BlueBox_01,
                .Quantity = 40,
                .BoardId = MergeBoardId::Garage,
                .PurchaseLimitType = std::move(limiter),
                .MaxPurchases = 3,
                .PriceCurveType = std::move(curve),
                .PriceCurveCurrency = Currencies::Coins,
                .PriceCurveBase = F64::FromInt(10),
                .PriceCurveIncrement = F64::FromInt(5)};
    }

    Shared<const IShopItem> Build(const ShopItemInfoSource& row) { return row.ToConfigData(Resolver).ActualItem; }

    // Goes straight to the step after payment: CallBeforePurchase is not asked, so neither the
    // balance nor the limit can stop it.
    void Buy(const IShopItem& item, int32_t times = 1) {
        for (int32_t i = 0; i < times; ++i) item.CallAfterPurchase(Player());
    }

    // Moves forward to the next such time of day, or not at all if it is that time now. Adding a
    // day before the remainder keeps the result from going negative: from 22:00 to 20:59 is -1:01,
    // plus 24 hours gives 22:59.
    void AdvanceToUtc(VantDuration timeOfDay) {
        const int64_t day = VantDuration::FromDays(1).Milliseconds;
        const int64_t now = Player().CurrentTime().MillisecondsSinceEpoch % day;
        Advance(VantDuration::FromMilliseconds((timeOfDay.Milliseconds - now + day) % day));
    }
};

TEST_F(ShopItemTest, PricesFollowTheirCurves) {
    // Fractions are rounded up, so 12.25 costs 13 and 0.5 costs 1. A saturated curve applies its
    // cap before rounding: 10 + 3 * 7 is 31, cut to 25.5, which costs 26. The plain Linear and
    // Power curves ignore Max, and a falling line may go below zero.
    const struct {
        const char *Curve, *Base, *Increment, *Max;
        std::vector<int64_t> Prices;
    } cases[] = {
        {"Constant", "12", "5", "0", {12, 12, 12}},
        {"Constant", "12.25", "0", "0", {13, 13}},
        {"Linear", "10", "2.5", "11", {10, 13, 15, 18, 20}},
        {"Linear", "3", "-2.5", "0", {3, 1, -2}},
        {"LinearSaturated", "10", "7", "25.5", {10, 17, 24, 26, 26}},
        {"Power", "5", "2", "6", {5, 10, 20, 40, 80, 160}},
        {"Power", "10", "1.5", "0", {10, 15, 23, 34, 51}},
        {"Power", "7", "1", "0", {7, 7, 7}},
        // The exponent stops where the next price would not fit.
        {"Power", "3", "1000", "0", {3, 3'000, 3'000'000, 3'000'000, 3'000'000}},
        {"PowerSaturated", "10", "3", "100", {10, 30, 90, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", c.Curve, c.Base, c.Increment));
        ShopItemInfoSource row = BoxRow("NoLimitButRecord", c.Curve);
        row.PriceCurveBase = F64::Parse(c.Base);
        row.PriceCurveIncrement = F64::Parse(c.Increment);
        row.PriceCurveMax = F64::Parse(c.Max);
        const auto item = Build(row);

        // All cases share the id Box, so without this a curve would start from the purchases of
        // the case before.
        Shop().TrackedItemErasePurchases(Box);
        for (const int64_t price : c.Prices) {
            EXPECT_EQ(item->GetPrice(Player()).Amount, price);
            EXPECT_EQ(item->GetPrice(Player()).Currency, Currencies::Coins);
            // GetPrice is the price of the next purchase; this one moves the curve on by a step.
            Buy(*item);
        }
    }
}

TEST_F(ShopItemTest, LimitersCountTodayOrForEver) {
    // The curve and the limiter use the same count. Two purchases make the price 10 + 2 * 5 = 20,
    // and it drops to 10 the next day only where the limiter counts by day. NoLimit records
    // nothing, so its price never moves. A Left of -1 means no limit, which holds for
    // StoryEventSale despite its MaxPurchases of 3.
    const struct {
        const char* Limiter;
        int64_t Recorded, PriceToday, PriceTomorrow;
        int32_t LeftToday, LeftTomorrow;
    } cases[] = {
        {"NoLimit", 0, 10, 10, -1, -1},
        {"NoLimitButRecord", 2, 20, 20, -1, -1},
        {"StoryEventSale", 2, 20, 20, -1, -1},
        {"DailyNoLimit", 2, 20, 10, -1, -1},
        {"Daily", 2, 20, 10, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Limiter);
        const auto item = Build(BoxRow(c.Limiter));
        Shop().TrackedItemErasePurchases(Box);

        Buy(*item, 2);
        // The recorded count is the total for all time, also for the limiters that count by day.
        EXPECT_EQ(Shop().TrackedItemPurchaseCount(Box), c.Recorded);
        EXPECT_EQ(item->GetPrice(Player()).Amount, c.PriceToday);
        EXPECT_EQ(item->GetAmountsLeft(Player()), c.LeftToday);

        // A full day crosses exactly one midnight, whatever the time is now. The clock isn't
        // turned back between cases.
        Advance(VantDuration::FromDays(1));
        EXPECT_EQ(item->GetPrice(Player()).Amount, c.PriceTomorrow);
        EXPECT_EQ(item->GetAmountsLeft(Player()), c.LeftTomorrow);
    }
}

TEST_F(ShopItemTest, TheDayEndsAtMidnightOfThePresentTimeZone) {
    const auto item = Build(BoxRow("Daily"));
    AdvanceToUtc(VantDuration::FromMinutes(20 * 60 + 59));
    // The amount left is cut off at 0. A plain 3 - 4 would give -1, which stands for unlimited.
    Buy(*item, 4); // one more than the limit, which nothing refuses
    Advance(VantDuration::FromMinutes(2));

    // The purchases were at 20:59 UTC and it is now 21:01. At +3 hours that is 23:59 and 00:01,
    // two different days, so all 3 are available again. At the other offsets both times fall on
    // one day.
    const struct {
        int32_t OffsetHours, Left;
    } cases[] = {{0, 0}, {2, 0}, {3, 3}, {4, 0}, {-8, 0}};
    for (const auto& c : cases) {
        // Changed after the purchases: the day of an old purchase is worked out with the offset of
        // now, not with the one at the time of buying.
        Player().TimeZoneInfo.CurrentUtcOffset = VantDuration::FromHours(c.OffsetHours);
        EXPECT_EQ(item->GetAmountsLeft(Player()), c.Left) << c.OffsetHours;
    }
}

TEST_F(ShopItemTest, ADailyLimitAboveTheHistoryIsNeverReached) {
    ShopItemInfoSource row = BoxRow("Daily");
    row.MaxPurchases = 32;
    const auto item = Build(row);

    // The history keeps 30 records, so at most 30 purchases can be counted for a day and 32 - 30 =
    // 2 are left. The total is kept apart from the records and reaches 40.
    Buy(*item, 40);
    EXPECT_EQ(item->GetAmountsLeft(Player()), 2);
    EXPECT_EQ(Shop().TrackedItemPurchaseCount(Box), 40);
}

TEST_F(ShopItemTest, TheCheckLooksAtThePriceAndNotAtTheLimit) {
    Player().Wallet->AddCoins(500, CurrencySource::TestCase);
    const auto coins = static_cast<int32_t>(Player().Wallet->GetAmountOfCoins());
    // A price equal to the balance can still be paid.
    const std::pair<int32_t, CheckBeforePurchase> cases[] = {{coins, CheckBeforePurchase::Ok},
                                                             {coins + 1, CheckBeforePurchase::NotEnoughCurrency},
                                                             {-1, CheckBeforePurchase::NegativePrice}};
    for (const auto& [price, result] : cases) {
        ShopItemInfoSource row = BoxRow("Daily", "Constant");
        // Nothing is left to buy under this limit, and the check still answers Ok when the coins
        // suffice.
        row.MaxPurchases = 0;
        row.PriceCurveBase = F64::FromInt(price);
        EXPECT_EQ(Build(row)->CallBeforePurchase(Player()), result) << price;
    }
}

TEST_F(ShopItemTest, ItemsDeliverWithoutCharging) {
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    const int64_t energy = Player().Wallet->GetAmountOfEnergy();
    // Keeps BoxRow's Quantity of 40 and its limit of 3 a day under another id and kind.
    ShopItemInfoSource energyRow = BoxRow("Daily");
    energyRow.ShopItemId = ShopItemId::EnergyItem_ItemRecharge;
    energyRow.Type = "EnergyItem";
    const auto recharge = Build(energyRow);

    Buy(*Build(BoxRow()));
    Buy(*recharge, 3);

    // The board item hands out one box whatever its Quantity, while the energy item gives its
    // Quantity each time: 3 * 40 = 120.
    EXPECT_THAT(GaragePocket(), ElementsAre(ItemType::BlueBox_01));
    EXPECT_EQ(Player().Wallet->GetAmountOfEnergy(), energy + 120);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
    // The energy item reports no limit although its row says Daily. Its price still climbs with
    // its own purchases, 10 + 3 * 5, and the box bought under the other id doesn't count.
    EXPECT_EQ(recharge->GetAmountsLeft(Player()), UnlimitedPurchases);
    EXPECT_EQ(recharge->GetPrice(Player()).Amount, 25);
}

TEST_F(ShopItemTest, ARowOfAnUnknownKindNamesIt) {
    // The last case shows that kinds are matched with regard to case.
    const std::pair<std::string ShopItemInfoSource::*, std::string> cases[] = {
        {&ShopItemInfoSource::Type, "Gift"},
        {&ShopItemInfoSource::Type, ""},
        {&ShopItemInfoSource::PurchaseLimitType, "CurrentEventSale"},
        {&ShopItemInfoSource::PriceCurveType, "linear"},
    };
    for (const auto& [column, text] : cases) {
        ShopItemInfoSource row = BoxRow();
        row.*column = text;
        // ParamName carries the offending text itself, not the name of the column.
        EXPECT_THAT([&] { Build(row); }, testing::Throws<ArgumentOutOfRangeException>(
                                             testing::Property(&ArgumentException::ParamName, text)));
    }
}

TEST_F(ShopItemTest, TabsListTheRowsThatThePlayerMaySee) {
    // A RealMoney row isn't held to the limiter and curve columns: "Ignored" and empty cells pass
    // here, though other kinds are refused for such values.
    AddRows<ShopItemInfoSource>(Config().ShopItems,
                                "ShopItemId,ShopCategory,Type,PurchaseLimitType,PriceCurveType,[RequirementType]\n"
                                "RealMoney_CoinsBag_01,Coins,RealMoney,Ignored,,\n"
                                "RealMoney_CoinsBag_02,Coins,RealMoney,,,Impossible\n"
                                "DailyDeal_PiggyBank,Coins,BoardShopItem,NoLimit,Constant,\n"
                                "EventSaleChristmas_Pack_01,Seasonal,RealMoney,,,Impossible\n"
                                "EventSaleTinCan_Pack_01,TinCanEvent,RealMoney,,,\n"
                                "EventSale_Pack_01,OrrithEvent,RealMoney,,,\n"
                                "EventSaleQuessa_Pack_01,QuessaEvent,RealMoney,,,",
                                Config());
    const PlayerModel& player = Player();
    // Gives the address of the row in the config, so the lists below are compared by identity and
    // must point at the config's own entries.
    const auto row = [&](ShopItemId id) { return &Config().ShopItems[id]; };

    using enum ShopItemId;
    // The second bag is hidden by its requirement, and the piggy bank is left out of this list
    // although its category is Coins.
    EXPECT_THAT(ShopExtensions::ShopCoins(Config(), player), ElementsAre(row(RealMoney_CoinsBag_01)->ActualItem.Get()));
    // Takes no player, so requirements aren't looked at and the impossible row is listed.
    EXPECT_THAT(ShopExtensions::ShopSeasonalEvent(Config()), ElementsAre(row(EventSaleChristmas_Pack_01)));
    // The order is fixed by event and not by row: the rows were added in the opposite order.
    EXPECT_THAT(ShopExtensions::ShopStoryEvents(Config(), player),
                ElementsAre(row(EventSaleQuessa_Pack_01), row(EventSale_Pack_01), row(EventSaleTinCan_Pack_01)));

    Shop().ResetRotatingOffer({RotateOffer_NormalWoodSet_01});
    // The rotating stock comes first, then the visible rows of all categories in the order of the
    // config. Both rows with an impossible requirement are missing.
    EXPECT_THAT(DeterministicOfferGenerator::GetShopItems(player),
                ElementsAre(RotateOffer_NormalWoodSet_01, RealMoney_CoinsBag_01, DailyDeal_PiggyBank,
                            EventSaleTinCan_Pack_01, EventSale_Pack_01, EventSaleQuessa_Pack_01));
}

TEST_F(ShopItemTest, KindsKeepTheirWireForm) {
    using namespace VantSerialization;
    using Bytes = std::vector<uint8_t>;
    const auto flags = VantSerializationFlags::Persisted;

    EXPECT_EQ(SerializeTagged<IShopItem>(FlashSaleItem(), flags), (Bytes{14, 8, 17}));
    EXPECT_EQ(SerializeTagged<IPurchaseLimiter>(DailyPurchaseLimiter(3), flags), (Bytes{14, 6, 2, 2, 6, 17}));
    EXPECT_ANY_THROW(DeserializeTagged<IPurchaseLimiter>(Bytes{14, 4, 17})); // the reserved code 2

    // The two kinds keep their curve and limiter under different tags, and so do the two saturated curves their caps.
    EnergyItem energy;
    energy.ShopItemId = ShopItemId::EnergyItem_ItemRecharge;
    energy.EnergyAmount = 5;
    EXPECT_EQ(SerializeTagged<IShopItem>(energy, flags), (Bytes{14, 6, 2, 2, 14, 14, 4, 0, 14, 6, 0, 2, 8, 10, 17}));
    // Makes the bytes of a curve with a single member, the fixed-point number 9, under the given
    // tag. Type codes and tags are doubled here, as the writer does with them.
    const auto nineAt = [](int32_t typeCode, int32_t tag) {
        return DeserializeTagged<Shared<IPriceCurve>>(
            Bytes{14, uint8_t(typeCode * 2), 7, uint8_t(tag * 2), 0, 0, 0, 9, 0, 0, 0, 0, 17});
    };
    EXPECT_EQ(nineAt(PriceCurveTypes::LinearSaturated, 2).As<SaturatedLinearPriceCurve>()->MaxPrice, 9);
    EXPECT_EQ(nineAt(PriceCurveTypes::PowerSaturated, 4).As<SaturatedPowerPriceCurve>()->Max, 9);

    const GameCurrencyCost cost(Currencies::Coins, 5);
    // The type named in the call decides how the object is written: as an ICost it gets its type
    // code, as a CurrencyCost the same object is refused.
    EXPECT_EQ(SerializeTagged<ICost>(cost, flags), (Bytes{14, 2, 2, 2, 10, 2, 4, 2, 17}));
    EXPECT_ANY_THROW(SerializeTagged<CurrencyCost>(cost, flags));
}

} // namespace
} // namespace GameLogic
