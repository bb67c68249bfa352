// A player's way through a survey, and the server's reward for it, which comes by mail.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/mail/surveys.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/features/mail/vant_in_game_mail.h"

namespace GameLogic {

struct SurveyReady final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SurveyReady);

/// Without answers, the survey counts as aborted.
struct SurveySubmit final : PlayerAction {
    int32_t SurveyId = 0;
    Nullable<std::vector<SurveyAnswerItem>> AnswerItems;

    SurveySubmit() = default;
    SurveySubmit(int32_t surveyId, Nullable<std::vector<SurveyAnswerItem>> answerItems)
        : SurveyId(surveyId), AnswerItems(std::move(answerItems)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SurveySubmit);

struct SurveyRewardAction final : PlayerSynchronizedServerActionCore<PlayerModel> {
    int32_t SurveyId = 0;
    Shared<const VantInGameMail> RewardMail;

    SurveyRewardAction() = default;
    /// Makes no mail when there are no rewards.
    SurveyRewardAction(int32_t surveyId, const Nullable<RewardList>& rewards);
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SurveyRewardAction);

/// A dry run checks nothing.
struct Traits12SurveyStarted final : PlayerAction {
    int32_t BroadcastId = 0;

    Traits12SurveyStarted() = default;
    explicit Traits12SurveyStarted(int32_t broadcastId) : BroadcastId(broadcastId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(Traits12SurveyStarted);

/// An empty list of rewards makes no mail, but a null one does.
struct Traits12CompletionRewardAction final : PlayerSynchronizedServerActionCore<PlayerModel> {
    int32_t BroadcastId = 0;
    Nullable<RewardList> CompletionRewards;
    VantGuid ContentId;
    VantTime SentAt;

    Traits12CompletionRewardAction() = default;
    /// Takes the mail's id and time from the wall clock.
    Traits12CompletionRewardAction(int32_t broadcastId, Nullable<RewardList> rewards);
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(Traits12CompletionRewardAction);

} // namespace GameLogic
