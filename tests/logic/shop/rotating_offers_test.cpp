/*
 * Pins down how the rotating stock is drawn for a seed, and how a drawn offer is then found, sold
 * and restocked. The constructor defines the offers in the fixture's own Offers dictionary and
 * builds groups from it into the config. A draw reads those groups, the items the player has
 * discovered and the player's random generator; ResetRotatingOffer puts chosen ids in stock, and
 * ShopItemFinder turns such an id into something to buy.
 */
#include "logic/shop/rotating/rotating_offers.h"

#include <gmock/gmock.h>

#include "logic/player/progress/progress_state.h"
#include "logic/shop/shop_catalog.h"
#include "sdk/core/exceptions.h"
#include "tests/logic/shop/shop_test.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

/// Sixteen numbered offers in eight groups of two. Offers 0, 3 and 13 sell the same item.
class RotatingOffersTest : public ShopTest {
protected:
    static constexpr int32_t OfferCount = 16;

    // Relies on the enum values being consecutive from the first offer on. Offer(OfferCount) is
    // the first id past the defined ones and serves as an unknown offer.
    static ShopItemId Offer(int32_t number) {
        return ShopItemId(static_cast<int32_t>(ShopItemId::RotateOffer_StartGlovesSet_01) + number);
    }

    // Offer 1 sells GardenTools_01 itself and offer 2 the item after it. Offers 3 and 13 leave
    // gaps in that run, so offer 4 sells the item three places on.
    static ItemType ItemOf(int32_t number) {
        if (number == 0 || number == 3 || number == 13) return ItemType::Lamp_01;
        return ItemType(static_cast<int32_t>(ItemType::GardenTools_01) + number - 1);
    }

    RotatingOffersTest() {
        for (int32_t number = 0; number < OfferCount; ++number) {
            const int32_t weight = number % 2 == 0 ? 1 : 3;
            // Three units are for sale at a price that tells the offers apart: offer 2 costs 12
            // diamonds.
            const RotatingOfferSource row{Offer(number), ItemOf(number), 3, weight, Currencies::Diamonds, 10 + number};
            Offers.Add(row.ConfigKey, row.ToConfigData());
            // The lamp comes up three times in this loop but is added to the config once.
            if (!Config().Items.ContainsKey(row.Item)) AddItem(Config(), row.Item);
        }
        int32_t first = 0;
        for (const int32_t weight : {10, 20, 30, 5, 15, 25, 40, 1}) {
            // A group is named after its first offer, so offers 12 and 13 are in Group12.
            AddGroup(Format("Group{0}", first), weight, {Offer(first), Offer(first + 1)});
            first += 2;
        }
    }

    void AddGroup(const std::string& id, int32_t weight, std::vector<ShopItemId> offers) {
        const RotatingOffersGroupSource row{RotatingOfferGroupId::FromString(id), weight, std::move(offers)};
        Config().RotatingOffers.Add(row.ToConfigData(Offers));
    }

    // Works in two passes because offers share items. In a single pass, offer 13 missing from the
    // list would hide the lamp again after offer 0 had revealed it. For the same reason,
    // DiscoverOnly({0}) also makes offers 3 and 13 available.
    void DiscoverOnly(const std::vector<int32_t>& numbers) {
        for (int32_t number = 0; number < OfferCount; ++number)
            Player().ProgressState->SetItemNotDiscovered(ItemOf(number));
        for (const int32_t number : numbers) Player().ProgressState->SetItemDiscovered(ItemOf(number));
    }

    OrderedDictionary<ShopItemId, RotatingOfferDefinition> Offers;
};

TEST_F(RotatingOffersTest, ASeedGivesItsStockAndCostsItsDraws) {
    // Offers 3 and 13 are left out because offer 0 already reveals their item.
    const std::vector<int32_t> all = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    // Each offer costs two draws, so an attempt at six offers costs 12. An attempt that gives the
    // same item twice is made again, up to three in all: 24 draws, then 36. The lone lamp is in
    // three groups, so each attempt gives three offers with the same item, and 3 attempts of 6
    // draws make 18.
    const struct {
        const char* Why;
        uint64_t Seed;
        std::vector<int32_t> Discovered, Stock;
        int32_t Draws;
    } cases[] = {
        {"the first attempt stands", 7, all, {11, 2, 5, 13, 1, 9}, 12},
        {"a repeated item costs an attempt", 3, all, {14, 5, 6, 3, 10, 12}, 24},
        {"and another", 5, all, {4, 13, 2, 9, 7, 10}, 36},
        {"the third attempt stands with its repeat", 2, all, {9, 13, 11, 3, 5, 1}, 36},
        {"four groups give four offers", 1, {2, 5, 8, 9, 15}, {2, 5, 8, 15}, 8},
        {"a lone candidate is drawn for too", 1, {0}, {0, 13, 3}, 18},
        {"nothing discovered, nothing drawn", 1, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        DiscoverOnly(c.Discovered);
        // Seeds the player's generator and takes a copy in the same state, to be moved on by hand
        // below.
        RandomPCG expected = *Player().Random = RandomPCG(c.Seed);

        std::vector<ShopItemId> stock;
        for (const int32_t number : c.Stock) stock.push_back(Offer(number));
        EXPECT_EQ(DeterministicOfferGenerator::GetRotatingOfferItems(Player()), stock);

        // The draws of abandoned attempts count too. If the number changed, later rolls from the
        // player's generator would change with it.
        for (int32_t draw = 0; draw < c.Draws; ++draw) expected.NextUInt();
        EXPECT_EQ(Player().Random->NextULong(), expected.NextULong());
    }
}

TEST_F(RotatingOffersTest, AGroupNeedsWeightOnlyWhenItHasCandidates) {
    Offers.At(Offer(1)).Weight = 0;
    AddGroup("Weightless", 1, {Offer(1)});
    const auto& group = FinishedConfig().RotatingOffers[RotatingOfferGroupId::FromString("Weightless")];

    RandomPCG random(1);
    // With no candidate left the roll gives None before the weights matter; with one candidate of
    // weight 0 it throws.
    EXPECT_EQ(group.RollRotatingOffer(random, [](ItemType) { return false; }), ShopItemId::None);
    EXPECT_THROW(group.RollRotatingOffer(random, [](ItemType) { return true; }), ArgumentException);
    // Offer 1 is in both Group0 and Weightless and comes out once for each. The unknown id is
    // skipped, and the rest keep the order in which they were asked for.
    EXPECT_THAT(RotatingOfferExtensions::GetRotatingOffers(Player(), {Offer(1), Offer(OfferCount), Offer(0)}),
                ElementsAre(Offer(1), Offer(1), Offer(0)));
}

TEST_F(RotatingOffersTest, AGroupRowMustListKnownOffersOnce) {
    EXPECT_THROW(AddGroup("Twice", 1, {Offer(1), Offer(1)}), DuplicateKeyException);
    // DailyDeal_RedBox is a real shop item id, but it has no entry in Offers, and that is what a
    // group is checked against.
    EXPECT_THAT(
        [&] { AddGroup("Odd", 1, {ShopItemId::DailyDeal_RedBox}); },
        testing::ThrowsMessage<KeyNotFoundException>("Flash sale group Odd lists unknown offer DailyDeal_RedBox"));
}

TEST_F(RotatingOffersTest, AFlashSaleSellsFromTheStockAndHidesARowOfItsId) {
    Config().ShopItems.Add(ShopItemInfoSource{.ShopItemId = Offer(2), .Type = "RealMoney"}.ToConfigData(Resolver));
    EXPECT_TRUE(ShopItemFinder::FindWith(Offer(2), Player()).As<RealMoneyItem>());

    // Being in stock is enough to take precedence over the row: the same lookup now gives the
    // flash sale at 10 + 2 diamonds.
    Shop().ResetRotatingOffer({Offer(2)});
    const auto sale = ShopItemFinder::FindWith(Offer(2), Player());
    EXPECT_EQ(sale->GetPrice(Player()), (ShopPrice{Currencies::Diamonds, 12}));

    sale->CallAfterPurchase(Player());
    sale->CallAfterPurchase(Player());
    EXPECT_EQ(sale->GetAmountsLeft(Player()), 1);
    EXPECT_THAT(GaragePocket(), ElementsAre(ItemOf(2), ItemOf(2)));

    // Stocking the same id again sets its bought count back to zero. The sale found earlier reads
    // the player's present state, so it shows 3 left without a new lookup.
    Shop().ResetRotatingOffer({Offer(2)});
    EXPECT_EQ(sale->GetAmountsLeft(Player()), 3);
}

TEST_F(RotatingOffersTest, AnOfferThatLeftTheConfigIsPassedOver) {
    const ShopItemId removed = Offer(OfferCount);
    Shop().ResetRotatingOffer({removed, Offer(4)});
    // Taken after the reset, so that it covers the lookups alone: finding an offer, or failing to,
    // must not change the state.
    const uint32_t before = Checksum();

    EXPECT_EQ(ShopItemFinder::FindWith(removed, Player()), nullptr);
    EXPECT_EQ(ShopItemFinder::FindWith(Offer(4), Player())->GetShopItemType(), ItemOf(4));
    EXPECT_EQ(Checksum(), before);
}

} // namespace
} // namespace GameLogic
