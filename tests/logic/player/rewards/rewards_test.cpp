/*
 * Covers what happens when rewards are handed to a player, and the work done on them beforehand:
 * validation, combining, valuing, storing, and packing into mail. Give consumes a reward and
 * gathers the descriptions of the events raised, so a test can check both the resulting state and
 * what was logged about it. Amounts below build on a wallet that starts with 100 each of coins,
 * diamonds and energy. The social media tests at the end go from a definition to a reward that
 * carries its own mail.
 */
#include "logic/player/rewards/rewards.h"

#include <gmock/gmock.h>

#include "logic/board/behaviours/portal.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/reward_values.h"
#include "logic/player/rewards/social_media_reward.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/analytics/analytics_event.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/sdk/captured_log.h"

namespace GameLogic {
namespace {

using namespace GameLogicExtensions;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr CurrencySource Earned = CurrencySource::HotspotCompleted;
const EventCurrencyId Shells = EventCurrencyId::FromString("Shells");
const EventId Fair = EventId::FromString("Fair");

class RewardsTest : public LogicTest {
protected:
    RewardsTest() {
        // A price with a fraction, 2.5 diamonds, so that the tests of worth can tell which way it
        // is rounded.
        AddItem(Config(), ItemType::Bottle_01).CostInDiamonds = F64::Ratio(5, 2);
        // The portal feature is what sends this item to the front of the pocket; otherwise it is
        // an ordinary item.
        AddItem(Config(), ItemType::Drawer_01, {.Portal = MakeShared<PortalFeatures>(MergeBoardId::Test)});
    }

    Wallet& Purse() { return *Player().Wallet; }

    // Sets the handler before consuming, so that no event of this reward is missed. The log is not
    // cleared between calls and holds the events of all rewards given so far in the test.
    void Give(const PlayerReward& reward) {
        Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler(
            [this](const auto&, const PlayerEventBase& event) { _log.push_back(event.EventDescription()); });
        reward.InvokeConsume(Player(), nullptr);
    }

    Shared<const PlayerReward> Items(ItemType type, int32_t amount) {
        return MakeShared<RewardItem>(MergeBoardId::Garage, FinishedConfig().Items[type], amount, false, Earned);
    }

    std::vector<std::string> _log;
};

TEST_F(RewardsTest, CurrenciesReachTheWalletAndOnlyStorePurchasesOfGemsAreRecorded) {
    Give(RewardCoins(1, Earned));
    Give(RewardExperience(2, Earned));
    Give(RewardScrews(3, Earned));
    Give(RewardEnergy(4, Earned));
    Give(RewardEventCurrency(Shells, 5, Earned));
    Give(RewardDiamonds(80, CurrencySource::IAPPurchase));
    Give(RewardDiamonds(30, CurrencySource::IAPShopOfferPurchase));

    EXPECT_EQ(Purse().GetAmountOfFreeCoins(), 101);
    EXPECT_EQ(Purse().GetAmountOfExperience(), 2);
    EXPECT_EQ(Purse().GetAmountOfScrews(), 3);
    EXPECT_EQ(Purse().GetAmountOfEnergy(), 104);
    EXPECT_EQ(Purse().GetEventCurrencyCount(Shells), 5);
    // Both purchases land in the bought half, 80 + 30 = 110, but the list of bought diamonds keeps
    // just the 80 that came with the source IAPPurchase.
    EXPECT_EQ(Purse().GetAmountOfHardDiamonds(), 110);
    EXPECT_THAT(Purse().GetBoughtDiamonds(), ElementsAre(80));
}

TEST_F(RewardsTest, ItemsQueueInThePocketAndPortalsGoFirst) {
    Give(*Items(ItemType::Bottle_01, 2));
    Give(*Items(ItemType::Drawer_01, 1));

    // The drawer was given last and still comes out first, because portals skip the queue.
    EXPECT_THAT(Purse().GetAllItemsInPocket(MergeBoardId::Garage),
                ElementsAre(ItemType::Drawer_01, ItemType::Bottle_01, ItemType::Bottle_01));
    // Two bottles from one reward raise a single event, not one per item.
    EXPECT_THAT(_log, Contains("Player gained a/an Bottle_01 from HotspotCompleted").Times(1));
}

TEST_F(RewardsTest, SupportRemovesNoMoreThanThePlayerHas) {
    Purse().AddEventCurrency(Shells, 30, Earned);
    // Rewards that take away. The first asks for less than the player has, the other two for more,
    // which must stop at zero instead of leaving a debt.
    const NegativeReward someGems(Currencies::Diamonds, 40);
    const NegativeReward allCoins(Currencies::Coins, 500);
    const NegativeReward allShells(Shells, 50);
    for (const auto* reward : {&someGems, &allCoins, &allShells}) Give(*reward);

    EXPECT_EQ(Purse().GetAmountOfDiamonds(), 60);
    EXPECT_EQ(Purse().GetAmountOfCoins(), 0);
    EXPECT_EQ(Purse().GetEventCurrencyCount(Shells), 0);
    // Consuming writes the amount really taken back into the reward, even through a const
    // reference: 500 becomes the 100 coins there were, and 50 becomes 30 shells. The event text
    // then reports that amount, not the one asked for.
    EXPECT_EQ(allCoins.RemoveAmount, 100);
    EXPECT_EQ(allShells.RemoveAmount, 30);
    EXPECT_THAT(_log, Contains("Support reduced 40 Diamonds total is now 60"));
    EXPECT_THAT(_log, Contains("Support reduced 30 EventCurrency total is now 0"));
}

TEST_F(RewardsTest, AProductIsFoundByItsTag) {
    DynamicPurchaseDefinition contents;
    contents.ItemId = ShopItemId::RealMoney_CoinsBag_01;
    contents.Rewards = RewardList{MakeShared<RewardCoins>(900, CurrencySource::IAPPurchase)};
    InAppProductInfo product;
    product.ProductId = InAppProductId::FromString("Bag");
    product.IAPTags = IAPTags::CoinsBag_01;
    // The product refers to its contents by key. The key has to be read here, before contents is
    // moved into the config.
    product.PurchaseDefinition = VantRef<DynamicPurchaseDefinition>::FromKey(contents.ItemId);
    Config().DynamicPurchaseProducts.Add(std::move(contents));
    Config().InAppProducts.Add(std::move(product));
    const CapturedLog log;
    Player().Log = log.Channel();

    // The tag leads to the product, the product to its purchase definition, and the rewards in
    // that definition are what the player receives.
    Give(RewardIAP(IAPTags::CoinsBag_01));
    // No product carries this tag, so the reward gives nothing and logs an error; it does not
    // throw.
    Give(RewardIAP(IAPTags::FlashSale));

    EXPECT_EQ(Purse().GetAmountOfHardCoins(), 900);
    EXPECT_THAT(_log, Contains("Player got IAP Bag from support"));
    EXPECT_THAT(log.Errors(), ElementsAre("Unable to find reward for player [tag=FlashSale]"));
}

TEST_F(RewardsTest, WithoutItsEventPointsAreLostAndAnExtensionIsRecordedAsStale) {
    const uint32_t before = Checksum();
    Give(RewardEventPoints(Fair, 10, Earned));
    // The checksum covers the player's state, so an equal value shows that the points vanished
    // without leaving anything behind.
    EXPECT_EQ(Checksum(), before);

    Give(RewardExtendGameEvents(Fair));
    const auto& stale = Player().ShopEvents->StaleExtensionPurchaseInfos;
    ASSERT_EQ(stale.size(), 1U);
    EXPECT_EQ(stale[0].EventId, Fair);
    EXPECT_EQ(stale[0].ClaimTime, Player().CurrentTime());
    // Exactly one event for both rewards together: the extension is reported, the lost points are
    // not.
    EXPECT_THAT(_log, ElementsAre(HasSubstr("no longer extendable")));
}

TEST_F(RewardsTest, ValidationNamesWhatTheConfigLacks) {
    // Validation is a step apart from consuming. Shells can be given to a player in the tests
    // above although the config does not know them, and it takes Validate to refuse them.
    const auto expectRefused = [&](const PlayerReward& reward, const char* message) {
        EXPECT_THAT([&] { reward.Validate(FinishedConfig()); },
                    ThrowsMessage<InvalidOperationException>(HasSubstr(message)));
    };
    expectRefused(RewardDecoration(DecorationId::FromString("Gnome"), Earned), "non-existing [decorationId=Gnome]");
    expectRefused(RewardEventCurrency(Shells, 1, Earned), "unknown [currency=Shells]");
    expectRefused(RewardEventPoints(Fair, 1, Earned), "unknown [event=Fair]");
    expectRefused(RewardExtendGameEvents(Fair), "unknown [event=Fair]");
}

TEST_F(RewardsTest, SimilarRewardsCombineInThePlaceOfTheFirst) {
    const auto decoration = [](const char* id) {
        return MakeShared<RewardDecoration>(DecorationId::FromString(id), Earned);
    };
    // Fourteen rewards shrink to nine. Coins become 10 + 5 = 15 and bottles 1 + 2 = 3, while the
    // later decoration replaces the earlier one. Event points merge even across different events,
    // 1 + 2 = 3, but event currencies merge only with their own kind, so Shells reach 3 and Pearls
    // stay apart. Screws are not merged at all.
    const RewardList combined = CombineSimilarRewards({
        MakeShared<RewardCoins>(10, Earned),
        Items(ItemType::Bottle_01, 1),
        decoration("Gnome"),
        MakeShared<RewardScrews>(1, Earned),
        MakeShared<RewardEventPoints>(Fair, 1, Earned),
        MakeShared<RewardEventCurrency>(Shells, 1, Earned),
        Items(ItemType::Drawer_01, 1),
        MakeShared<RewardCoins>(5, CurrencySource::DailyTaskReward),
        Items(ItemType::Bottle_01, 2),
        decoration("Sundial"),
        MakeShared<RewardScrews>(2, Earned),
        MakeShared<RewardEventPoints>(EventId::FromString("Regatta"), 2, Earned),
        MakeShared<RewardEventCurrency>(EventCurrencyId::FromString("Pearls"), 4, Earned),
        MakeShared<RewardEventCurrency>(Shells, 2, Earned),
    });

    std::vector<std::string> texts;
    for (const auto& reward : combined) texts.push_back(reward->ToString());
    EXPECT_THAT(texts, ElementsAre("Currency Coins 15", "Item Bottle_01 Garage 3", "Decoration Sundial",
                                   "Currency Screws 1", "EventExperience 3", "EventCurrency Shells 3",
                                   "Item Drawer_01 Garage 1", "Currency Screws 2", "EventCurrency Pearls 4"));
    // The merged reward stands where the first one stood but takes its source from the later one.
    EXPECT_EQ(combined.at(0)->Source, CurrencySource::DailyTaskReward);

    const auto fortune = MakeShared<RewardCoins>(INT32_MAX, Earned);
    // A sum beyond the 32-bit range throws instead of wrapping round to a negative amount.
    EXPECT_THROW(CombineSimilarRewards({fortune, fortune}), OverflowException);
}

TEST_F(RewardsTest, WorthIsCountedInWholeGems) {
    const RewardList rewards = {MakeShared<RewardCoins>(149, Earned), Items(ItemType::Bottle_01, 9),
                                MakeShared<RewardEnergy>(3, Earned)};

    // A worth in coins loses its fraction: 149 coins come to 2 gems.
    EXPECT_EQ(GemCost(*rewards[0]), 2);
    // The price of 2.5 is rounded up to 3. The amount of 9 does not enter into it; one bottle
    // would give the same.
    EXPECT_EQ(GemCost(*rewards[1]), 3);
    EXPECT_EQ(CoinsCost(Config().Items[ItemType::Bottle_01]), 150);
    // The bottles win with 3 against 2 for the coins, and the very same object is returned, not a
    // copy.
    EXPECT_EQ(MostExpensive(rewards), rewards[1]);
    EXPECT_THROW(MostExpensive({}), ArgumentException);
    // Experience has no worth in gems, so asking for it is an error rather than 0.
    EXPECT_THROW(GemCost(RewardExperience(1, Earned)), ArgumentException);
}

TEST_F(RewardsTest, AreStoredUnderTheirCodeWithTheSourceLast) {
    const auto bytes = VantSerialization::SerializeTagged<VantPlayerRewardBase>(
        RewardDiamonds(5, Earned), VantSerializationFlags::Persisted, nullptr);

    // Pins the stored form byte for byte, since a change of type code or field order would make
    // rewards saved earlier unreadable. The pieces are adjacent literals that join into one
    // string.
    EXPECT_EQ(bytes, ParseHexString("0e"
                                    "06"
                                    "02020a"
                                    "02c80116"
                                    "11"));
}

TEST_F(RewardsTest, ASocialMediaRewardTravelsAsAMailOfItemsThenCurrencies) {
    // Builds a reward of two bottles plus 5 of the given currency, so the currency is the one
    // thing that varies between the calls below.
    const auto paying = [](Currencies currency) {
        return SocialMediaFacebookReward({SocialMediaPlatform::Facebook,
                                          "77",
                                          "comment",
                                          nullptr,
                                          nullptr,
                                          "",
                                          {{ItemType::Bottle_01, 2}},
                                          {{currency, 5}}});
    };
    const auto bytes = VantSerialization::SerializeTagged<SocialMediaRewardBase>(paying(Currencies::Energy),
                                                                                 VantSerializationFlags::Persisted);
    const auto received = VantSerialization::DeserializeTagged<SocialMediaRewardBase>(bytes);

    EXPECT_EQ(received->GetRewardId(), "1:77");
    // The mail is checked on the reward that was read back, so its attachments have survived
    // storing. Items come before currencies, and the currency carries the source
    // SocialMediaReward.
    const RewardList& attachments = Cast<QuilloryInGameMail>(*received->Mail).Rewards();
    ASSERT_EQ(attachments.size(), 2U);
    EXPECT_EQ(attachments[0]->ToString(), "Item Bottle_01 Garage 2");
    EXPECT_EQ(attachments[1]->ToString(), "Currency Energy 5");
    EXPECT_EQ(attachments[1]->Source, CurrencySource::SocialMediaReward);
    // Screws cannot be paid this way, and the refusal comes while the reward is being built,
    // before anything is sent.
    EXPECT_THROW(paying(Currencies::Screws), InvalidOperationException);
}

TEST(SocialMediaRewardDefinitionTest, RewardsOnlyCommentsAndIgnoresThePlatformInItsId) {
    const auto make = [](const char* postId, const char* event, std::vector<CurrencyAmountPair> currencies) {
        return SocialMediaRewardDefinition(SocialMediaPlatform::Instagram, postId, event, nullptr, nullptr, "", {},
                                           std::move(currencies));
    };
    const CurrencyAmountPair coins = {Currencies::Coins, 5};

    // The platform here is Instagram, yet the id equals that of the Facebook reward above. Equal
    // post ids on two platforms therefore share one key.
    EXPECT_EQ(make("77", "comment", {coins}).ConfigKey().Value(), "1:77");
    // Each of these three calls corrects one mistake of the call before, which shows the order of
    // the checks: event type, then post id, then contents.
    EXPECT_THAT([&] { make("", "like", {}); }, ThrowsMessage<Exception>(HasSubstr("Event Type Unknown: like.")));
    EXPECT_THAT([&] { make("", "comment", {}); }, ThrowsMessage<Exception>(HasSubstr("Post Id is null.")));
    EXPECT_THAT([&] { make("77", "comment", {}); }, ThrowsMessage<Exception>(HasSubstr("no Items or Currencies")));
}

} // namespace
} // namespace GameLogic
