/*
 * Checks how rows for products, offers and offer groups become config objects, what the player
 * gets from them, and how they are written to bytes. The fixture's constructor puts two purchase
 * definitions and two products in the config before a test body runs; the tests then add offers
 * that may refer to those products, and a group that refers to an offer. Rows go in through
 * Config(), while Product() and Offer() read them back from FinishedConfig(), so a test adds its
 * rows before it looks anything up.
 */
#include <gmock/gmock.h>

#include "logic/player/rewards/rewards.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/in_app_product_rewards.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/features/offers/offer_actions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/shop/shop_test.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class OffersTest : public ShopTest {
protected:
    OffersTest() {
        AddItem(Config(), ItemType::Lamp_01);
        // A repeated bracketed column adds one more entry to the reward list. The starter pack
        // gets two rewards, two lamps for the Garage and 80 diamonds, while RealMoney_ShopOffer
        // leaves its cells empty and gets none.
        AddRows<DynamicPurchaseDefinitionSource>(
            Config().DynamicPurchaseProducts,
            "ItemId,[RewardType],[RewardId],[RewardAmount],[RewardAux0],[RewardType],[RewardId],[RewardAmount]\n"
            "RealMoney_StarterPack_01,Item,Lamp_01,2,Garage,Currency,Diamonds,80\n"
            "RealMoney_ShopOffer,,,,,,,",
            Config());
        AddRows<InAppProductConfigSource>(Config().InAppProducts,
                                          "ProductId,Price,PurchaseDefinition\n"
                                          "Starter,4.5,RealMoney_StarterPack_01\n"
                                          "Slot,2,RealMoney_ShopOffer",
                                          Config());
    }

    void AddOffers(std::string_view csv) { AddRows<QuilloryOfferSourceConfigItem>(Config().Offers, csv, Config()); }
    const InAppProductInfo& Product(const char* id) {
        return FinishedConfig().InAppProducts[InAppProductId::FromString(id)];
    }
    const QuilloryOfferInfo& Offer(const char* id) { return FinishedConfig().Offers[VantOfferId::FromString(id)]; }
};

TEST_F(OffersTest, AProductGivesAndDescribesItsRewards) {
    const InAppProductInfo& starter = Product("Starter");
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    std::vector<Nullable<std::string>> targets;
    // The handler writes to targets by reference, so targets is declared first and outlives the
    // subscription.
    const Subscription analytics = Player().Wallet->Events->CurrencyAdded.Subscribe(
        [&](const CurrencyGain& gain) { targets.push_back(gain.Context ? gain.Context->Target : nullptr); });
    starter.Consume(Player());
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 80);
    // Just one gain is reported, for the diamonds, and its target is the id of the purchase
    // definition, not the product id Starter.
    EXPECT_THAT(targets, testing::ElementsAre("RealMoney_StarterPack_01"));
    // This is the whole balance and not a difference: bought diamonds count as hard ones, and the
    // player had none of those before.
    EXPECT_EQ(Player().Wallet->GetAmountOfHardDiamonds(), 80);
    EXPECT_THAT(GaragePocket(), testing::ElementsAre(ItemType::Lamp_01, ItemType::Lamp_01));

    const auto content = starter.ResolvedContent();
    EXPECT_FALSE(starter.IsCurrencyOnly());
    ASSERT_EQ(content->GainedCurrencies->size(), 1u);
    EXPECT_EQ(content->GainedCurrencies->front()->CurrencyType, Currencies::Diamonds);
    EXPECT_EQ(content->GainedCurrencies->front()->Amount, 80);
    // One entry for each reward, not for each unit: both lamps in the pocket come from this single
    // entry.
    ASSERT_EQ(content->GainedItems->size(), 1u);
    EXPECT_EQ(content->GainedItems->front()->ItemType, ItemType::Lamp_01);

    // A product without rewards has no item in it, so it counts as currency only too.
    EXPECT_TRUE(Product("Slot").IsCurrencyOnly());
    EXPECT_TRUE(Product("Slot").ResolvedContent()->GainedItems->empty());
}

TEST_F(OffersTest, AProductWritesItsOwnMembersAfterTheStores) {
    using namespace VantSerialization;
    InAppProductInfo product;
    product.HasDynamicContent = true;
    product.IAPTags = IAPTags::FlashSale;
    const Bytes bytes = SerializeTagged(product, VantSerializationFlags::Persisted);
    // HasDynamicContent is the last of the store's tags, 107; the product's own start at 201, with a null reference.
    const Bytes tail = {2, 0xD6, 0x01, 1, 2, 0x92, 0x03, 108, 2, 0x94, 0x03, 1, 12, 0x96, 0x03, 1, 17};
    // If the result were shorter than the tail, bytes.end() - tail.size() would point before the
    // start of the buffer.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - tail.size()));

    Bytes unknownTag = bytes;
    // Index 7 of the tail is the value of IAPTags, 108. Numbers from zero up are written doubled,
    // so 120 reads back as 60, and the reader keeps the number instead of refusing it.
    unknownTag[unknownTag.size() - tail.size() + 7] = 120; // 60, which names no tag
    EXPECT_EQ(static_cast<int32_t>(DeserializeTagged<InAppProductInfo>(unknownTag)->IAPTags), 60);
}

TEST_F(OffersTest, AnOfferIsPricedByItsProductOrElseItsCost) {
    // Paid has both a product and a cost of 900 coins, which shows that the product wins: its
    // price is Starter's 4.5. Soft leaves InAppProduct empty and falls back on its cost of 25
    // diamonds.
    AddOffers(
        "OfferId,InAppProduct,CostType,CostId,CostAmount,[RewardType],[RewardId],[RewardAmount],TitleColorHex\n"
        "Paid,Starter,Currency,Coins,900,Currency,Energy,50,ffcc00\n"
        "Soft,,Currency,Diamonds,25,Currency,Energy,50,");

    EXPECT_EQ(Offer("Paid").GetCurrencyOrDefault(), "$");
    EXPECT_EQ(Offer("Paid").GetCostOrDefault(), F64::Parse("4.5"));
    EXPECT_EQ(Offer("Paid").TitleColorHex(), "ffcc00");
    EXPECT_EQ(Offer("Soft").GetCurrencyOrDefault(), "Diamonds");
    EXPECT_EQ(Offer("Soft").GetCostOrDefault(), 25);
    EXPECT_EQ(Cast<RewardEnergy>(*Offer("Soft").OfferRewards().at(0)).Amount, 50);

    // An offer that was never built from a row has neither source of a price, and the getters must
    // still answer.
    const QuilloryOfferInfo withNeither;
    EXPECT_EQ(withNeither.GetCurrencyOrDefault(), "None");
    EXPECT_EQ(withNeither.GetCostOrDefault(), 0);
}

TEST_F(OffersTest, AnOffersRequirementsKeepNullApartFromEmpty) {
    using namespace VantSerialization;
    // ValueCollection, tag 8, then the count: -1 for null, or 0 and the element wire type AbstractStruct.
    const Bytes nullList = {0x12, 0x10, 0x01};
    const Bytes emptyList = {0x12, 0x10, 0x00, 0x0E};
    const auto holds = [](const Bytes& bytes, const Bytes& part) { return !std::ranges::search(bytes, part).empty(); };
    // Reads and writes again with the same flags as the first writing, so that a difference in the
    // bytes can only come from the round trip.
    const auto rewritten = [](const Bytes& bytes) {
        return SerializeTagged(*DeserializeTagged<QuilloryOfferInfo>(bytes), VantSerializationFlags::IncludeAll);
    };

    const Bytes fresh = SerializeTagged(QuilloryOfferInfo(), VantSerializationFlags::IncludeAll);
    EXPECT_TRUE(holds(fresh, nullList));
    EXPECT_EQ(rewritten(fresh), fresh);

    // A row without requirement columns gives an empty list, whereas the default-constructed offer
    // above has a null one.
    AddOffers("OfferId,CostType\nA,IAP");
    const Bytes built = SerializeTagged(Offer("A"), VantSerializationFlags::IncludeAll);
    EXPECT_TRUE(holds(built, emptyList));
    EXPECT_EQ(rewritten(built), built);

    Bytes absent = fresh;
    const auto tag = std::ranges::search(absent, nullList);
    // If nothing were found, the erase would remove nothing and the last check would pass without
    // testing a missing member.
    ASSERT_FALSE(tag.empty());
    absent.erase(tag.begin(), tag.end());
    // A member that is missing from the bytes reads as null, not as empty, so writing it again
    // restores the three erased bytes.
    EXPECT_EQ(rewritten(absent), fresh);
}

TEST_F(OffersTest, AnInconsistentOfferRowIsRefused) {
    // The second row has no CostType column, which is treated like an empty cell. The last one has
    // one PrecursorId but no PrecursorConsumed or PrecursorDelay, so the lengths are 1, 0 and 0.
    const std::pair<const char*, const char*> cases[] = {
        {"OfferId,CostType\nA,Barter", "Unknown cost [type=Barter]"},
        {"OfferId\nA", "Unknown cost [type=]"},
        {"OfferId,CostType,[RewardType]\nA,IAP,Hug", "Cannot resolve reward of [type=Hug]"},
        {"OfferId,CostType,[RequirementType]\nA,IAP,Luck", "Cannot resolve requirement of [type=Luck]"},
        {"OfferId,CostType,[PrecursorId]\nA,IAP,B",
         "A: PrecursorId, PrecursorConsumed and PrecursorDelay lists don't have equal lengths"},
    };
    // The rows are refused while they are being added, before FinishedConfig() is asked for.
    for (const auto& [csv, message] : cases)
        EXPECT_THAT([&] { AddOffers(csv); }, ThrowsMessage<std::exception>(HasSubstr(message)));
}

TEST_F(OffersTest, AGroupActivatesForThePlayerAndSurvivesStorage) {
    AddOffers("OfferId,CostType\nSoft,Free");
    AddRows<QuilloryOfferGroupSourceItem>(Config().OfferGroups,
                                          "GroupId,Placement,Offers,TitleLocId\n"
                                          "Welcome,Shop,Soft,Welcome_Title",
                                          Config());
    ASSERT_TRUE(Execute(PlayerRefreshVantOffers()).IsSuccess());

    // The config and the player are fetched anew after this call; no reference from before it is
    // used again.
    StoreAndRestore();
    const auto& group = Config().OfferGroups[VantOfferGroupId::FromString("Welcome")];
    EXPECT_EQ(group.GroupTitleLocId(), "Welcome_Title");
    EXPECT_EQ(Player().VantOfferGroups->GetActiveStates(Player()).size(), 1u);
}

} // namespace
} // namespace GameLogic
