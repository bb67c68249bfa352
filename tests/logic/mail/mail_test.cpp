/*
 * Sends each kind of in-game mail through the player's inbox and checks what it shows, pays,
 * reports and hides. Small factories build the mails, and Deliver puts them into the inbox with
 * the same action the game executes, so later steps work on real inbox items. From there the tests
 * consume, delete, search, compare, store and restore them. The last two tests cover the
 * conversion of mail in the older format and the record of submitted and completed surveys.
 */
#include <gmock/gmock.h>

#include "logic/mail/legacy_mail.h"
#include "logic/mail/mail_queries.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/mail/surveys.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/model/journal/state_checksum.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/value_ref.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/sdk/captured_log.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const VantTime NextWeek = TestGame::StartTime + VantDuration::FromDays(7);
const LanguageId English = LanguageId::FromString("en");

// Builds the list from one reward of 30 coins repeated as often as asked, so Coins(2) is worth 60.
// The entries share a single reward object.
RewardList Coins(size_t rewards = 1) {
    return RewardList(rewards, MakeShared<RewardCoins>(30, CurrencySource::SupportGivenReward));
}

// The defaults are meaningful: an end day of 0 does not expire, and a broadcast number of 0 makes
// the mail an ordinary one that is not reported on arrival.
Shared<QuilloryInGameMail> Regular(Nullable<RewardList> attachments, int64_t endDay = 0, int32_t broadcastNo = 0) {
    return MakeShared<QuilloryInGameMail>("Topic", "Content", std::move(attachments), endDay, nullptr, broadcastNo);
}

Shared<QuilloryInGameMail> Penalty() {
    return Regular(RewardList{MakeShared<NegativeReward>(Currencies::Coins, 1'000'000)});
}

Shared<WebViewMail> WebView(Nullable<RewardList> attachments = nullptr) {
    return MakeShared<WebViewMail>(4, "News", "Body", "https://example.org", std::move(attachments), nullptr);
}

Shared<SurveyInGameMail> Survey(Nullable<RewardList> reward = nullptr) {
    return MakeShared<SurveyInGameMail>(9, "bearer-secret", "data", "result", "Topic", NextWeek, std::move(reward),
                                        nullptr);
}

// Carries two separate reward lists, worth 30 and 120 coins. Consuming the mail pays only the 30.
Shared<Traits12SurveyInGameMail> Traits12() {
    return MakeShared<Traits12SurveyInGameMail>("Topic", "Content", "T", "C", "https://example.org", 5, English,
                                                NextWeek, Coins(), Coins(4));
}

class MailTest : public LogicTest {
protected:
    // Returns the newest inbox item, relying on the action to append at the end. The reference
    // points into the inbox, so tests that go on to delete a mail keep its id instead.
    const QuilloryPlayerMailItem& Deliver(Shared<const VantInGameMail> mail) {
        EXPECT_TRUE(Execute(PlayerAddMail(std::move(mail), StartTime)).IsSuccess());
        return Cast<QuilloryPlayerMailItem>(*Player().MailInbox.back());
    }
};

// The topic excerpt holds 20 units and the body excerpt 40. In the Finnish case each accented
// letter counts as one unit although it takes two bytes in UTF-8, so the cut falls after the 20th
// letter, which is byte 23.
TEST_F(MailTest, ExcerptsAreCutInSixteenBitUnits) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Exactly twenty chars", "Exactly twenty chars"},
        {"Exactly twenty chars more", "Exactly twenty chars"},
        {"Ääkköset ovat yksi yksikkö", "Ääkköset ovat yksi y"},
    };
    for (const auto& [topic, excerpt] : cases) {
        const QuilloryInGameMail mail(topic, std::string(50, 'x'), nullptr, 0);
        EXPECT_EQ(mail.ExcerptTopic.Localizations()->At(English), excerpt);
        EXPECT_EQ(mail.FullTopic.Localize(), topic);
        EXPECT_EQ(mail.BodyExcerpt(), std::string(40, 'x'));
    }
    // A mail built without arguments has no usable texts, and its description says so instead of
    // failing.
    EXPECT_EQ(QuilloryInGameMail().Description(), "invalid");
}

TEST_F(MailTest, OnlySomeKindsPayWhenConsumed) {
    // Web view and survey mails carry coins here as well, yet consuming them pays nothing. That is
    // why their expected amount is 0 and not 30.
    const std::pair<Shared<const QuilloryMailContents>, int64_t> cases[] = {
        {Regular(Coins(2)), 60}, {Regular(nullptr), 0}, {Traits12(), 30}, {WebView(Coins()), 0}, {Survey(Coins()), 0},
    };
    for (const auto& [mail, paid] : cases) {
        SCOPED_TRACE(DynamicTypeOf(*mail).Name);
        const QuilloryPlayerMailItem& item = Deliver(mail);
        // The wallet is shared by all cases, so only the difference counts.
        const int64_t before = Player().Wallet->GetAmountOfCoins();
        EXPECT_EQ(item.Status(), InboxItemStatus::Unread);

        EXPECT_TRUE(Execute(PlayerConsumeMail(item.Id())).IsSuccess());
        EXPECT_EQ(Player().Wallet->GetAmountOfCoins() - before, paid);
        // A mail becomes actioned even when there was nothing to pay.
        EXPECT_EQ(item.Status(), InboxItemStatus::Actioned);
        EXPECT_EQ(item.ConsumedAt, Player().CurrentTime());
    }
    // Consuming does not remove a mail: all five are still there after a round trip through
    // storage.
    EXPECT_EQ(StoreAndRestore().MailInbox.size(), std::size(cases));
}

TEST_F(MailTest, OnlyAPenaltyMustBeConsumedBeforeItIsDeleted) {
    // Unclaimed coins do not stop a deletion; the player just goes without them.
    EXPECT_TRUE(Execute(PlayerDeleteMail(Deliver(Regular(Coins())).Id())).IsSuccess());

    const VantGuid penalty = Deliver(Penalty()).Id();
    // The refusal leaves the mail in place, so the same id can be consumed and then deleted.
    // Without this rule a player could escape the penalty by throwing the mail away.
    EXPECT_FALSE(Execute(PlayerDeleteMail(penalty)).IsSuccess());
    EXPECT_TRUE(Execute(PlayerConsumeMail(penalty)).IsSuccess());
    EXPECT_TRUE(Execute(PlayerDeleteMail(penalty)).IsSuccess());
}

TEST_F(MailTest, TheInboxTakesOnlyTheGamesContents) {
    EXPECT_THROW(Execute(PlayerAddMail(MakeShared<DeprecatedMailType1>(), StartTime)), InvalidCastException);
    // The exception has to come before the inbox is touched, so a rejected mail leaves no trace.
    EXPECT_TRUE(Player().MailInbox.empty());
}

TEST_F(MailTest, ArrivingBroadcastsAndSurveysAreReported) {
    std::vector<std::string> events;
    Player().IsOnline = true;
    Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler(
        [&](const IPlayerModelBase&, const PlayerEventBase& event) { events.push_back(DynamicTypeOf(event).Name); });

    Deliver(Regular(nullptr));
    EXPECT_THAT(events, ElementsAre());
    Deliver(Regular(nullptr, 0, 12));
    Deliver(Survey());
    // The ordinary mail added nothing. The numbered mail accounts for one broadcast event, while
    // the survey causes two: it counts as a broadcast and is also announced as ready.
    EXPECT_THAT(events, ElementsAre("AnalyticEventBroadcastReceived", "AnalyticEventBroadcastReceived",
                                    "AnalyticsEventSurveyReady"));

    // A kind without a name of its own falls back to its type name in brackets.
    EXPECT_EQ(MailExtensions::BroadcastType(*Regular(nullptr)), "Unknown (QuilloryInGameMail)");
    EXPECT_EQ(MailExtensions::BroadcastType(*WebView()), "WebView");
    EXPECT_EQ(MailExtensions::BroadcastType(*Survey()), "Survey");
    EXPECT_EQ(MailExtensions::BroadcastType(*Traits12()), "12Traits");
}

TEST_F(MailTest, ASurveyIsHiddenWhileItsFeatureIsLocked) {
    // The test does not unlock the survey feature, so the mail is in the inbox but not shown. The
    // other survey kind does not depend on that lock.
    EXPECT_FALSE(Deliver(Survey()).ShowInInbox(Player()));
    EXPECT_TRUE(Deliver(Traits12()).ShowInInbox(Player()));
}

TEST_F(MailTest, ASurveysTokenIsStoredButNeverPrinted) {
    CapturedLog log;
    Player().Log = log.Channel();
    const VantGuid id = Deliver(Survey()).Id();
    Execute(PlayerConsumeMail(id));
    // Shows that the log really captures this player's messages. Without it, the absence of the
    // token further down would prove nothing.
    EXPECT_TRUE(log.Contains("Consuming mail"));
    FlatIOBuffer bytes;
    JournalUtil::ComputeChecksum(bytes, Player());
    // Both sides of the comparison are the same state, so this exercises the printing of a player
    // who holds the survey.
    const ChecksumUtil::NamedState state{"Client", Player(), bytes.Contents()};
    ChecksumUtil::PrintDifference(log.Channel(), state, state);
    EXPECT_FALSE(log.Contains("bearer-secret"));

    const Shared<SurveyInGameMail> other = Survey();
    // The two mails differ in their token alone, which is the hardest case for a printer of
    // differences. Both tokens share one word, so a single search covers them.
    other->Token = "another-secret";
    EXPECT_THAT(PrettyPrinter::Verbose(*other), testing::Not(HasSubstr("secret")));
    EXPECT_THAT(PrettyPrinter::Difference(*Survey(), *other), testing::Not(HasSubstr("secret")));
    // The protection concerns printing only. The token must survive storage, as the survey needs
    // it later.
    EXPECT_EQ(StoreAndRestore().MailInbox.at(0)->Contents.As<SurveyInGameMail>()->Token, "bearer-secret");
}

TEST_F(MailTest, ImportanceGoesByKindAndThenByRewards) {
    const MailExtensions::ImportanceComparer isLess;
    // Ordered from least to most important. A web view with three rewards still ranks below a
    // regular mail with none, so rewards decide only within one kind.
    const QuilloryPlayerMailItem ascending[] = {{WebView(), StartTime},
                                                {WebView(Coins(3)), StartTime},
                                                {Regular(nullptr), StartTime},
                                                {Regular(Coins(2)), StartTime},
                                                {Survey(), StartTime}};
    for (size_t i = 0; i < std::size(ascending); ++i) {
        // Compares each pair in both directions and each mail with itself, where the answer must
        // be false. Sorting needs such a strict order.
        for (size_t j = 0; j < std::size(ascending); ++j) EXPECT_EQ(isLess(ascending[i], ascending[j]), i < j);
    }
}

TEST_F(MailTest, FindersLookOnlyAtRegularMail) {
    using namespace PlayerMailFinder;
    // Delivered first and carrying the same penalty, so a finder that did not skip web views would
    // return this mail instead of the expected one.
    Deliver(WebView(Penalty()->Attachments));
    Deliver(Regular(nullptr, 0));
    const VantGuid expiring = Deliver(Regular(Coins(), 100)).Id();
    const VantGuid penalty = Deliver(Penalty()).Id();

    const Inbox& inbox = Player().MailInbox;
    EXPECT_EQ(FindFirstIdOfMailWithAttachmentType(inbox, TypeOf<NegativeReward>()), penalty);
    // Rewards are attached, but none is found under this type, and the finder answers with the
    // None id.
    EXPECT_EQ(FindFirstIdOfMailWithAttachmentType(inbox, TypeOf<PlayerReward>()), VantGuid::None);
    // The end day itself still counts as valid: day 100 is not expired on day 100, only on day
    // 101. The mail with end day 0 is passed over both times.
    EXPECT_EQ(FindFirstIdOfMailWithExpiredEndDay(inbox, 100), VantGuid::None);
    EXPECT_EQ(FindFirstIdOfMailWithExpiredEndDay(inbox, 101), expiring);
}

TEST_F(MailTest, LegacyMailMigratesWithItsTextsAndStatus) {
    LegacyQuilloryInGameMail legacy;
    // Far in the past, so that a migration using the current time instead of the original one
    // would be noticed below.
    legacy.CreatedAt = StartTime - VantDuration::FromDays(400);
    legacy.FullTopic = "Sorry";
    legacy.LocalizationPrefixId = "Outage";
    legacy.EndDay = 77;
    legacy.Attachments = VantInGameMail::RewardList{Coins().front()};

    for (const InboxItemStatus status : EnumValues<InboxItemStatus>()) {
        legacy.Status = status;
        const auto item = QuilloryPlayerMailItem::Migrate(legacy, Player());
        EXPECT_EQ(item->Status(), status);
        // The read flag is derived from the status: every status except unread counts as read.
        EXPECT_EQ(item->IsRead, status != InboxItemStatus::Unread);
        EXPECT_EQ(item->SentAt(), legacy.CreatedAt);
        // The migrated mail gets a new id, so the old one cannot be used to find it.
        EXPECT_NE(item->Id(), legacy.Id);
        EXPECT_EQ(item->Rewards().size(), 1u);
    }
    EXPECT_EQ(legacy.Migrate(Player())->FullTopic.Localizations()->At(English), "Sorry");
    EXPECT_EQ(legacy.Migrate(Player())->EndDay, 77);

    // With this flag the texts are no longer copied. The prefix and a fixed ending form the keys
    // instead, such as "Outage" and "_Topic_Short", and no literal text is kept beside them.
    legacy.LocalizeInClientOld = true;
    const auto keyed = legacy.Migrate(Player());
    EXPECT_EQ(keyed->ExcerptTopic.LocalizationKey, "Outage_Topic_Short");
    EXPECT_EQ(keyed->FullTopic.LocalizationKey, "Outage_Topic_Long");
    EXPECT_EQ(keyed->ExcerptContent.LocalizationKey, "Outage_Description_Short");
    EXPECT_EQ(keyed->FullContent.LocalizationKey, "Outage_Description_Long");
    EXPECT_FALSE(keyed->FullTopic.Localizations());
}

TEST(SurveysTest, SubmissionsAreAnsweredOrAbortedAndCompletionIsKeptOnce) {
    Surveys surveys;
    surveys.RecordSubmission(1, std::vector<SurveyAnswerItem>{{"Yes", 1, nullptr}});
    // An empty list of answers and a null one both count as aborted. Only survey 1, which has an
    // answer, counts as answered.
    surveys.RecordSubmission(2, std::vector<SurveyAnswerItem>());
    surveys.RecordSubmission(3, nullptr);
    EXPECT_EQ(surveys.AnsweredCount, 1);
    EXPECT_EQ(surveys.AbortedCount, 2);
    // Survey 4 was not submitted, so it is neither answered nor aborted.
    for (const int32_t id : {1, 2, 3, 4}) {
        EXPECT_EQ(surveys.IsAnswered(id), id == 1);
        EXPECT_EQ(surveys.IsAborted(id), id == 2 || id == 3);
    }

    // Having received a survey is not the same as completing it. Marking survey 1 then changes
    // this entry while survey 2 gains a new one, which leaves two entries and not three.
    surveys.SurveyStatus.push_back({1, SurveyCompletionStatus::Received});
    EXPECT_FALSE(surveys.IsCompleted(1));
    surveys.MarkCompleted(1);
    surveys.MarkCompleted(2);
    EXPECT_TRUE(surveys.IsCompleted(1) && surveys.IsCompleted(2));
    EXPECT_EQ(surveys.SurveyStatus.size(), 2u);
}

} // namespace
} // namespace GameLogic
