// The mails that invite a player to a survey: one of the game's own, or the 12-traits survey of an outside provider.
#pragma once

#include "logic/mail/mail_contents.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/features/localization/localized_string.h"

namespace GameLogic {

/// Question texts by question number.
using SurveyQuestions = OrderedDictionary<int32_t, Nullable<std::string>>;

/// Consuming it pays nothing: the promised reward comes in a mail of its own once the server has the result.
class SurveyInGameMail final : public QuilloryMailContents, public IBroadcastMailMessage {
public:
    SurveyInGameMail() = default;
    SurveyInGameMail(int32_t surveyId, Nullable<std::string> token, Nullable<std::string> surveyDataAddress,
                     Nullable<std::string> resultAddress, Nullable<std::string> excerptTopic, VantTime expireAt,
                     Nullable<GameLogic::RewardList> promisedReward, Nullable<SurveyQuestions> questions);

    const GameLogic::RewardList& Rewards() const override { return PromisedReward.OrEmpty(); }
    Nullable<std::string> TitleExcerpt() const override { return "Rewarding Survey"; }
    Nullable<std::string> BodyExcerpt() const override { return "Complete a short survey and get Free Gems!"; }
    bool ShowInInbox(const PlayerModel& player) const override;
    std::string Description() const override;
    int32_t BroadcastId() const override { return SurveyId; }
    std::string ToString() const;

    int32_t SurveyId = 0;
    /// Whoever holds it can answer for the player, so it is never printed.
    Nullable<std::string> Token;
    Nullable<std::string> SurveyDataAddress;
    Nullable<std::string> ResultAddress;
    VantTime ExpireAt;
    Nullable<std::string> ExcerptTopic;
    Nullable<GameLogic::RewardList> PromisedReward;
    Nullable<SurveyQuestions> Questions;
};
VANT_DECLARE(SurveyInGameMail);

class Traits12SurveyInGameMail final : public QuilloryMailContents, public IBroadcastMailMessage {
public:
    Traits12SurveyInGameMail() = default;
    Traits12SurveyInGameMail(Nullable<std::string> fullTopic, Nullable<std::string> fullContent,
                             Nullable<std::string> excerptTopic, Nullable<std::string> excerptContent,
                             Nullable<std::string> url, int32_t surveyId, LanguageId language, VantTime endDate,
                             Nullable<GameLogic::RewardList> startingRewards,
                             Nullable<GameLogic::RewardList> completingRewards);

    const GameLogic::RewardList& Rewards() const override { return StartingRewards.OrEmpty(); }
    Nullable<std::string> TitleExcerpt() const override { return ExcerptTopic.Localize(); }
    Nullable<std::string> BodyExcerpt() const override { return ExcerptContent.Localize(); }
    bool RewardsGivenInConsumeMail() const override { return true; }
    int32_t BroadcastId() const override { return SurveyId; }

    int32_t SurveyId = 0;
    Nullable<std::string> Url;
    Nullable<GameLogic::RewardList> StartingRewards;
    /// Only a promise: the completion mail carries what is really given.
    Nullable<GameLogic::RewardList> CompletingRewards;
    LocalizedString ExcerptTopic;
    LocalizedString ExcerptContent;
    LocalizedString FullTopic;
    LocalizedString FullContent;
    VantTime EndDate;
};
VANT_DECLARE(Traits12SurveyInGameMail);

} // namespace GameLogic
