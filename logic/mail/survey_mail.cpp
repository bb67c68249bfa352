/*
 * Registers and builds the two survey mails, which differ in their texts and in what consuming
 * them pays. The game's own survey shows fixed texts, treats its reward as a promise and appears
 * only to players who have the survey feature. The 12-traits survey carries localized texts and
 * offers its starting rewards on consumption, while the completing rewards stay out of Rewards.
 * Both use SurveyId as their broadcast id, so an id of 1 or more counts as a broadcast when the
 * mail reaches an inbox.
 */
#include "logic/mail/survey_mail.h"

#include "logic/player/player_extensions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Token is marked Hide here and left out of ToString below. Keep both in step, since the token
// must not be printed.
VANT_CLASS(SurveyInGameMail, "GameLogic.Mail",
    Base(QuilloryMailContents), TypeCode(11),
    Member(1, SurveyId),
    Member(2, Token, Hide),
    Member(3, SurveyDataAddress),
    Member(4, ResultAddress),
    Member(5, ExpireAt),
    Member(6, ExcerptTopic),
    Member(7, PromisedReward),
    Member(9, Questions));

// No number is given to a broadcast id, because BroadcastId is derived from SurveyId.
VANT_CLASS(Traits12SurveyInGameMail, "GameLogic.Mail",
    Base(QuilloryMailContents), TypeCode(13),
    Member(1, SurveyId),
    Member(2, Url),
    Member(3, StartingRewards),
    Member(4, CompletingRewards),
    Member(5, ExcerptTopic),
    Member(6, ExcerptContent),
    Member(7, FullTopic),
    Member(8, FullContent),
    Member(9, EndDate));

SurveyInGameMail::SurveyInGameMail(int32_t surveyId, Nullable<std::string> token,
                                   Nullable<std::string> surveyDataAddress, Nullable<std::string> resultAddress,
                                   Nullable<std::string> excerptTopic, VantTime expireAt,
                                   Nullable<GameLogic::RewardList> promisedReward, Nullable<SurveyQuestions> questions)
    : SurveyId(surveyId),
      Token(std::move(token)),
      SurveyDataAddress(std::move(surveyDataAddress)),
      ResultAddress(std::move(resultAddress)),
      ExpireAt(expireAt),
      ExcerptTopic(std::move(excerptTopic)),
      PromisedReward(std::move(promisedReward)),
      Questions(std::move(questions)) {}

bool SurveyInGameMail::ShowInInbox(const PlayerModel& player) const {
    // Asked anew at each call, so the mail shows or hides as the feature is switched, without any
    // change to the mail.
    return PlayerExtensions::FeatureEnabled(player, GameFeatureId::Surveys);
}

std::string SurveyInGameMail::Description() const {
    // The base would return the title excerpt, which is the same for all of these surveys; the id
    // tells them apart.
    return Format("Survey mail with ID {0}", SurveyId);
}

std::string SurveyInGameMail::ToString() const {
    return Format("SurveyInGameMail[SurveyId:{0},TitleExcerpt:{1},BodyExcerpt:{2}]", SurveyId, TitleExcerpt(),
                  BodyExcerpt());
}

// The full texts come before the excerpts, unlike in the fields, and five parameters share one
// type, so swapped arguments would still compile. The language applies to all four texts and is
// passed on as it is, even when null.
Traits12SurveyInGameMail::Traits12SurveyInGameMail(Nullable<std::string> fullTopic, Nullable<std::string> fullContent,
                                                   Nullable<std::string> excerptTopic,
                                                   Nullable<std::string> excerptContent, Nullable<std::string> url,
                                                   int32_t surveyId, LanguageId language, VantTime endDate,
                                                   Nullable<GameLogic::RewardList> startingRewards,
                                                   Nullable<GameLogic::RewardList> completingRewards)
    : SurveyId(surveyId),
      Url(std::move(url)),
      StartingRewards(std::move(startingRewards)),
      CompletingRewards(std::move(completingRewards)),
      ExcerptTopic(ToLocalizedString(std::move(excerptTopic), language)),
      ExcerptContent(ToLocalizedString(std::move(excerptContent), language)),
      FullTopic(ToLocalizedString(std::move(fullTopic), language)),
      FullContent(ToLocalizedString(std::move(fullContent), language)),
      EndDate(endDate) {}

} // namespace GameLogic
