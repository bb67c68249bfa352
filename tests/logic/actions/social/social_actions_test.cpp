/*
 * Covers the actions that reward a player for surveys, signing in and social media posts. Survey
 * and post rewards arrive as mails in the inbox, while the sign-in reward goes straight to the
 * wallet. What the tests mainly pin down is the record each action keeps of a claim: when it is
 * written, and how a repeat, an empty reward or a failed mail is treated.
 */
#include "logic/actions/social/social_reward_actions.h"
#include "logic/actions/social/survey_actions.h"
#include "logic/analytics/mail_analytics.h"
#include "logic/config/social_authentication.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/features/mail/player_mail_item.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

class SocialActions : public ActionTest {
protected:
    static RewardList Gems() { return {MakeShared<RewardDiamonds>(7, CurrencySource::SurveyReward)}; }

    // Needs at least one mail in the inbox, since back() on an empty one is undefined.
    const QuilloryInGameMail& LastMail() { return Cast<QuilloryInGameMail>(*Player().MailInbox.back()->Contents); }
};

TEST_F(SocialActions, ASurveyIsSubmittedOnceAndRewardedOnce) {
    const Surveys& surveys = *Player().Surveys;
    EXPECT_TRUE(Succeeds(SurveyReady()));
    // A submission with answers marks the survey answered, and one with an empty list marks it
    // aborted. Either counts as the survey's result, so survey 2 cannot be submitted again.
    EXPECT_TRUE(Succeeds(SurveySubmit(1, std::vector<SurveyAnswerItem>{{"Yes", 1, nullptr}})));
    EXPECT_TRUE(Succeeds(SurveySubmit(2, std::vector<SurveyAnswerItem>())));
    EXPECT_TRUE(Refuses(SurveySubmit(2, nullptr), ActionResult::SurveyResultAlreadyAdded));
    EXPECT_EQ(surveys.ReadyCount, 1);
    EXPECT_TRUE(surveys.IsAnswered(1) && surveys.IsAborted(2));

    // An empty reward sends no mail but still uses up the claim, so the gems offered for survey 2
    // afterwards are refused.
    EXPECT_TRUE(Succeeds(SurveyRewardAction(2, RewardList())));
    EXPECT_TRUE(Player().MailInbox.empty());
    EXPECT_TRUE(Refuses(SurveyRewardAction(2, Gems()), ActionResult::SurveyRewardAlreadyClaimed));
    EXPECT_TRUE(Succeeds(SurveyRewardAction(1, Gems())));
    EXPECT_EQ(LastMail().FullTopic.LocalizationKey, "Surveys_Topic_Long");
    EXPECT_EQ(LastMail().Rewards().size(), 1U);
}

TEST_F(SocialActions, ThePersonalitySurveyMustBeStartedBeforeItIsCompleted) {
    const Traits12CompletionRewardAction completion(1, Gems());
    EXPECT_TRUE(Refuses(completion, VantActionResult::UnknownError));
    EXPECT_TRUE(Succeeds(Traits12SurveyStarted(1)));
    EXPECT_EQ(Reported<AnalyticsEventTraits12SurveyStarted>().BroadcastId, 1);
    Advance(Minutes(1));
    EXPECT_TRUE(RefusesOnCommit(Traits12SurveyStarted(1), ActionResult::Traits12SurveyAlreadyStarted));

    Player().IsOnline = false;
    EXPECT_TRUE(Execute(completion).IsSuccess());
    EXPECT_EQ(Reported<AnalyticsEventTraits12SurveyCompleted>().BroadcastId, 1) << "Also for a player who is offline";
    EXPECT_EQ(LastMail().Id, completion.ContentId);
    // The clock stands at Start plus one minute by now, but the mail carries the time at which the
    // survey was started.
    EXPECT_EQ(LastMail().CreatedAt, Start);
    EXPECT_EQ(LastMail().ExcerptContent.LocalizationKey, "12Traits_Description_Short");
    EXPECT_TRUE(Refuses(completion, ActionResult::Traits12SurveyAlreadyCompleted));

    for (const int32_t broadcast : {2, 3}) Execute(Traits12SurveyStarted(broadcast));
    // An empty list and a null one differ: the empty list adds no mail, so the inbox stays at 1,
    // while null still sends one and makes it 2.
    EXPECT_TRUE(Succeeds(Traits12CompletionRewardAction(2, RewardList())));
    EXPECT_EQ(Player().MailInbox.size(), 1U);
    EXPECT_TRUE(Succeeds(Traits12CompletionRewardAction(3, nullptr)));
    EXPECT_EQ(Player().MailInbox.size(), 2U);
}

TEST_F(SocialActions, SigningInPaysOnce) {
    SocialAuthenticationReward reward;
    reward.ConfigKey = AuthenticationPlatform::FacebookLogin;
    reward.CurrencyReward = Currencies::Diamonds;
    reward.CurrencyAmount = 25;
    Config().SocialAuthenticationRewards.Add(reward);

    EXPECT_TRUE(Refuses(TryToCollectSocialAuthenticationReward(AuthenticationPlatform::GameCenter),
                        ActionResult::MissingSocialAuthenticationReward));
    EXPECT_TRUE(Succeeds(TryToCollectSocialAuthenticationReward(reward.ConfigKey)));
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), StartupValues::DiamondsAtStart + 25);
    // Unlike a second survey claim, collecting again is not an error; it just has no effect.
    EXPECT_TRUE(SucceedsIdly(TryToCollectSocialAuthenticationReward(reward.ConfigKey)));
}

TEST_F(SocialActions, APostsRewardIsClaimedEvenWhenItsMailIsRefused) {
    // Builds a new action and reward on each call, so a repeated claim is recognised by the post's
    // name and not by the object.
    const auto rewardFor = [](const char* post) {
        return SocialMediaRewardAction(MakeShared<SocialMediaFacebookReward>(SocialMediaRewardDefinition(
            SocialMediaPlatform::Facebook, post, "comment", nullptr, nullptr, "", {}, {{Currencies::Coins, 5}})));
    };
    EXPECT_TRUE(Succeeds(rewardFor("First")));
    EXPECT_EQ(Player().MailInbox.size(), 1U);
    EXPECT_TRUE(Refuses(rewardFor("First"), ActionResult::SocialRewardAlreadyClaimed));

    const SocialMediaRewardAction second = rewardFor("Second");
    // Puts the second post's own mail in the inbox beforehand, so that the action fails on a
    // duplicate mail id. The claim is recorded all the same, which is why the retry reports it as
    // already claimed.
    Execute(PlayerAddMail(second.SocialMediaReward->Mail, Start));
    EXPECT_EQ(Execute(second), VantActionResult::DuplicateMailId);
    EXPECT_TRUE(Refuses(second, ActionResult::SocialRewardAlreadyClaimed));
}

TEST_F(SocialActions, PayingOffAPenaltyLeavesTheActionThatBroughtItAsItWas) {
    // One penalty object is shared by both actions. Consuming the mails must work on separate
    // amounts: if it counted down this object, RemoveAmount would no longer be 5000 at the end.
    const auto penalty = MakeShared<NegativeReward>(Currencies::Coins, 5000);
    Execute(Traits12SurveyStarted(1));
    EXPECT_TRUE(Succeeds(SurveyRewardAction(1, RewardList{penalty})));
    EXPECT_TRUE(Succeeds(Traits12CompletionRewardAction(1, RewardList{penalty})));

    // The loop walks the inbox while its mails are consumed, so it relies on consumption leaving
    // the list of mails in place.
    for (const auto& mail : Player().MailInbox) EXPECT_TRUE(Succeeds(PlayerConsumeMail(mail->Id())));
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 0);
    EXPECT_EQ(penalty->RemoveAmount, 5000);
}

} // namespace
} // namespace GameLogic
