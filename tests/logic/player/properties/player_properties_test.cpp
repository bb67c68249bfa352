/*
 * Covers the player properties used to sort players into segments: how a config cell becomes a
 * property, and what value that property gives for a player in a known state. Tests change the
 * player or the config directly, then ask through Holds, which parses the property and wraps it in
 * a PlayerPropertyRequirement, so the text form of the constants is exercised too. Times are set
 * relative to the player's current time, which lets the edges of the day windows be hit exactly.
 */
#include "logic/player/properties/player_properties.h"

#include <gmock/gmock.h>

#include "logic/mail/surveys.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/player_identity.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/store_status.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/segments/player_property_requirement.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Shared<const PlayerPropertyId> Parse(std::string_view text) {
    return CsvReader::ParseCell<PlayerPropertyId>(text);
}

class PlayerPropertiesTest : public LogicTest {
protected:
    /// Whether the value is exactly `constant`, or the property holds for that argument.
    bool Holds(Shared<const PlayerPropertyId> property, std::string_view constant) {
        // A comparable property gets the constant as both lower and upper bound, which turns the
        // range check into a test for equality. For other kinds the first string alone carries the
        // constant.
        const bool hasBounds = PlayerPropertyKindUtil::IsComparablePropertyKind(property->Kind());
        return PlayerPropertyRequirement::ParseFromStrings(property, constant, hasBounds ? constant : "")
            .MatchesPlayer(Player());
    }
    bool Holds(std::string_view property, std::string_view constant) { return Holds(Parse(property), constant); }

    // A negative count gives a time in the future, which the story event test uses for an end
    // time.
    VantTime DaysAgo(int32_t days) { return Player().CurrentTime() - VantDuration::FromDays(days); }

    // Appends to the history directly, without going through a purchase, so the product need not
    // exist in the config. The reference price is the one noted at the time of buying, which may
    // differ from the config price.
    void Buy(const char* productId, int32_t price, VantTime time) {
        const auto purchase = MakeShared<InAppPurchaseEvent>();
        purchase->ProductId = InAppProductId::FromString(productId);
        purchase->ReferencePrice = F64::FromInt(price);
        purchase->PurchaseTime = time;
        Player().InAppPurchaseHistory.push_back(purchase);
    }
};

TEST_F(PlayerPropertiesTest, CellsNameAPropertyAndItsArguments) {
    // The property name comes first, then its arguments, split by spaces or, for PlayerbaseSubset,
    // by slashes. An argument can be optional, as the experiment variant shows.
    const std::pair<const char*, const char*> cases[] = {
        {"Diamonds", "Diamonds"},
        {"PlayerbaseSubset/10/3", "Playerbase subset number out of total 10 (with hash modifier 3)"},
        {"ItemIsRequiredForPlayer Bottle_01", "Player has an item requirement for Bottle_01"},
        {"HasSeasonalEventActive Fair", "Player has an active seasonal event Fair"},
        {"HasBoardEventActive OrrithEvent", "Player has board event OrrithEvent active."},
        {"SessionCountInLastNDays 7", "Player number of sessions in last 7 days"},
        {"ShopItemPurchaseInLastNDays DailyDeal_RedBox 3",
         "Player has bought shop item DailyDeal_RedBox in last 3 days."},
        {"ParticipatedInExperiment Prices", "Player participated in experiment Prices"},
        {"ParticipatedInExperiment Prices Low", "Player participated in experiment Prices in variant Low"},
        {"HasSocialLogin GooglePlay", "Player has associated credentials for [platform=GooglePlay]"},
    };
    for (const auto& [text, displayName] : cases) EXPECT_EQ(Parse(text)->DisplayName(), displayName);

    // Names are case-sensitive, so "coins" is refused although Coins exists. An unknown item is
    // reported under the property's name, while an unknown platform gets a message of its own.
    const std::pair<const char*, const char*> failures[] = {
        {"coins", "Invalid PlayerPropertyId in config: coins"},
        {"ItemIsRequiredForPlayer Teapot", "Invalid PlayerPropertyId in config: ItemIsRequiredForPlayer"},
        {"HasSocialLogin Pigeon", "Failed to parse AuthenticationPlatform"},
    };
    for (const auto& failure : failures) {
        EXPECT_THAT([&] { Parse(failure.first); }, ThrowsMessage<ParseError>(HasSubstr(failure.second)));
    }
}

TEST_F(PlayerPropertiesTest, TellThePlayersBalancesAndHistory) {
    PlayerModel& player = Player();
    // Added to the 100 diamonds the player starts with, hence 120 below.
    player.Wallet->AddDiamonds(20, CurrencySource::IAPPurchase);
    player.Stats.CreatedAt = DaysAgo(9);
    player.Stats.LastLoginAt = DaysAgo(2);
    player.Stats.LastClientVersion = "1.2";
    player.LastKnownLocation = PlayerLocation{{"FI"}};
    player.Language = &Config().DefaultLanguage();
    player.PlayerIdentity->SetAssociationIdentifier("abc");
    // One entry falls just outside a window of 7 days, one exactly on its edge and one at the
    // present. The edge counts as inside, so both the session count and the shop purchase count
    // come to 2.
    for (const int32_t days : {8, 7, 0}) {
        player.LoginHistory.emplace_back().Timestamp = DaysAgo(days);
        player.StoreStatus->TrackedItemRecordPurchase(ShopItemId::DailyDeal_RedBox, DaysAgo(days), 5);
    }

    const std::pair<const char*, const char*> facts[] = {
        {"Diamonds", "120"},
        {"Coins", "100"},
        {"PlayerLevel", "1"},
        {"AccountAge", "9d"},
        {"TimeSinceLastLogin", "2d"},
        {"LastLoginClientVersion", "1.2"},
        {"LastKnownCountry", "FI"},
        {"SelectedLanguage", "en"},
        {"AssociationIdGroup", "2"},
        {"IsDeveloper", "false"},
        {"HasSeasonalEventActive Fair", "false"},
        {"SessionCountInLastNDays 7", "2"},
        {"ShopItemPurchaseInLastNDays DailyDeal_RedBox 7", "2"},
    };
    for (const auto& [property, value] : facts) EXPECT_TRUE(Holds(property, value)) << property;
    // With this player the experiment property throws when evaluated, rather than answering false.
    EXPECT_THROW(Holds("ParticipatedInExperiment Prices", "true"), InvalidOperationException);
}

TEST_F(PlayerPropertiesTest, SpendingIsAtTodaysPricesAndTheHighestAtThoseOfTheLastThirtyDays) {
    InAppProductInfo bag;
    bag.ProductId = InAppProductId::FromString("Bag");
    bag.Price = F64::FromInt(2);
    Config().InAppProducts.Add(std::move(bag));
    Buy("Bag", 5, DaysAgo(30));
    // One millisecond beyond the 30 days, so this purchase is left out of the highest price but
    // still counts towards the total.
    Buy("Withdrawn", 9, DaysAgo(30) - VantDuration::FromMilliseconds(1));

    // Bag counts at its present config price of 2, not the 5 once paid. Withdrawn has no config
    // entry and falls back to its recorded 9, so the sum is 2 + 9 = 11.
    EXPECT_TRUE(Holds("UsdSpent", "11"));
    // Here the recorded price is used, so Bag gives 5 and not 2. The purchase made exactly 30 days
    // ago is still inside; had the older one counted, the answer would be 9.
    EXPECT_TRUE(Holds("HighestTransactionPriceLast30Days", "5"));
}

TEST_F(PlayerPropertiesTest, FollowTheHotspots) {
    AddItem(Config(), ItemType::Bottle_01);
    AddRows<HotspotDefinitionSource>(
        Config().HotspotDefinitions,
        "Id,RequirementType,RequirementId,RequirementAmount\nDrivewayRemoveTree,Item,Bottle_01,1", Config());
    // A visible hotspot without a definition in the config asks for no item, so the bottle is not
    // yet required.
    Player().ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveGrass);
    EXPECT_TRUE(Holds("ItemIsRequiredForPlayer Bottle_01", "false"));

    Player().ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
    EXPECT_TRUE(Holds("ItemIsRequiredForPlayer Bottle_01", "true"));
    EXPECT_TRUE(Holds("ItemIsRequiredForPlayer Bottle_02", "false"));
    // A hotspot constant may be written as a number, as here, or by name, as in the next check.
    EXPECT_TRUE(Holds("MergeGoalVisible", "401"));
    EXPECT_FALSE(Holds("MergeGoalCompleted", "DrivewayRemoveTree"));
}

TEST_F(PlayerPropertiesTest, FollowTheStoryEvent) {
    ProgressState& progress = *Player().ProgressState;
    // The time passed is one day ahead and acts as the end of the event, which gives the 1d
    // remaining.
    progress.StartNewEventBoard(MergeBoardId::LegacyEventOrrith, DaysAgo(-1));
    // Has to come before the increment, which throws for a board that has no progress entry.
    progress.ResetEventProgress(MergeBoardId::LegacyEventOrrith);
    progress.IncrementEventProgress(MergeBoardId::LegacyEventOrrith, 2);
    EXPECT_TRUE(Holds("CurrentEvent", "OrrithEvent"));
    EXPECT_TRUE(Holds("EventTimeRemaining", "1d"));
    // A started event is already the current one, but its board does not count as active until
    // EventBoardIsGenerated has been called.
    EXPECT_TRUE(Holds("HasBoardEventActive OrrithEvent", "false"));
    EXPECT_FALSE(Holds("EventProgressReachedLevel3", "OrrithEvent"));

    progress.EventBoardIsGenerated();
    // Brings the progress from 2 to 3; reaching the level exactly is enough.
    progress.IncrementEventProgress(MergeBoardId::LegacyEventOrrith, 1);
    EXPECT_TRUE(Holds("HasBoardEventActive OrrithEvent", "true"));
    EXPECT_TRUE(Holds("EventProgressReachedLevel3", "OrrithEvent"));
}

TEST_F(PlayerPropertiesTest, FollowTheSurveys) {
    Player().Surveys->RecordSubmission(4, std::vector<SurveyAnswerItem>(1));
    // A submission without an answer list is stored as an aborted survey, one with answers as
    // answered. Neither state implies the other, and survey 6, never submitted, is in neither.
    Player().Surveys->RecordSubmission(5, nullptr);
    for (const std::string_view id : {"4", "5", "6"}) {
        EXPECT_EQ(Holds(MakeShared<PlayerPropertySurveyAnswered>(), id), id == "4");
        EXPECT_EQ(Holds(MakeShared<PlayerPropertySurveyAborted>(), id), id == "5");
    }

    // A reference to the stored entry, so setting Completed further down changes the player. The
    // entry alone does not count as a completed survey until then.
    Traits12SurveyStatus& survey = Player().Completed12TraitsSurveys.GetOrAdd(1);
    EXPECT_TRUE(Holds("NotCompletedAny12TraitsSurveys", "true"));
    survey.Completed = StartTime;
    EXPECT_TRUE(Holds("NotCompletedAny12TraitsSurveys", "false"));
}

TEST_F(PlayerPropertiesTest, ASignInCountsFromADateWithTheDayFirst) {
    const VantTime attachedAt = VantTime::FromDateTime(DateTime(2022, 3, 4, 12));
    Player().AttachedAuthMethods.Add({AuthenticationPlatform::GooglePlay, "id"}, {attachedAt});

    // Without a date in the constant, having the platform attached at all is enough.
    EXPECT_TRUE(
        PlayerHasSocialLogin(AuthenticationPlatform::GooglePlay).GetTypedValueForPlayer(Player(), StringConstant()));
    EXPECT_TRUE(Holds("HasSocialLogin GooglePlay", "4.3.2022"));
    // The sign-in happened at exactly this moment and does not count, so it must be later than the
    // date given. A bare date means the start of that day, which is why noon on 4 March passes the
    // check above.
    EXPECT_FALSE(Holds("HasSocialLogin GooglePlay", "04.03.2022 12.00"));
    EXPECT_FALSE(Holds("HasSocialLogin GameCenter", "4.3.2022"));
    EXPECT_THROW(Holds("HasSocialLogin GooglePlay", "soon"), FormatException);
}

TEST_F(PlayerPropertiesTest, ATypedBaseReadsOnlyItsOwnProperties) {
    using namespace VantSerialization;
    constexpr auto Flags = VantSerializationFlags::Persisted;
    // Written through the base for whole-number properties, yet readable below through the common
    // PlayerPropertyId base. HotspotQuestion knows only its own derived types and rejects the code
    // 2 found in the same bytes.
    const auto bytes = SerializeTagged<Int64Property>(PlayerPropertyIdCoins(), Flags, nullptr);

    EXPECT_THAT(bytes, testing::ElementsAre(14, 4, 17));
    EXPECT_TRUE(DeserializeTagged<PlayerPropertyId>(bytes).As<PlayerPropertyIdCoins>());
    EXPECT_THAT([&] { DeserializeTagged<HotspotQuestion>(bytes); },
                ThrowsMessage<Exception>(
                    HasSubstr("Unknown derived type of TypedPlayerPropertyIdCustom<Boolean,HotspotId>: 2;")));
}

} // namespace
} // namespace GameLogic
