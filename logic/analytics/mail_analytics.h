// The analytics events of broadcasts and surveys.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/mail/mail_contents.h"
#include "logic/mail/surveys.h"
#include "logic/player/rewards/player_reward.h"

namespace GameLogic {

// Both fields are filled from the message on construction, the id as a number and the type as
// text.
struct AnalyticEventBroadcastReceived final : ServersideEvent<AnalyticsEventType::BroadcastReceived> {
    int32_t BroadcastId = 0;
    Nullable<std::string> BroadcastType;

    AnalyticEventBroadcastReceived() = default;
    AnalyticEventBroadcastReceived(const PlayerModel& player, const IBroadcastMailMessage& message);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticEventBroadcastReceived);

struct AnalyticsEventSurveyResultsReceived final : ServersideEvent<AnalyticsEventType::SurveyResults> {
    int32_t SurveyId = 0;
    // Null and empty differ: null means that no list was given, and the description then shows no
    // count.
    Nullable<std::vector<SurveyAnswerItem>> Answers;
    // The elements point to const rewards, so the event can share them with other holders but
    // cannot change them through these pointers.
    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> Rewards;

    AnalyticsEventSurveyResultsReceived() = default;
    AnalyticsEventSurveyResultsReceived(const PlayerModel& player, int32_t surveyId,
                                        Nullable<std::vector<SurveyAnswerItem>> answers,
                                        Nullable<std::vector<Shared<const VantPlayerRewardBase>>> rewards);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventSurveyResultsReceived);

struct AnalyticsEventSurveyReady final : ServersideEvent<AnalyticsEventType::SurveyReady> {
    int32_t SurveyId = 0;
    // A single question text may be null even when the dictionary is present, so code that reads
    // it has to test both levels.
    Nullable<OrderedDictionary<int32_t, Nullable<std::string>>> Questions;
    Nullable<RewardList> Rewards;

    AnalyticsEventSurveyReady() = default;
    AnalyticsEventSurveyReady(const PlayerModel& player, int32_t surveyId,
                              Nullable<OrderedDictionary<int32_t, Nullable<std::string>>> questions,
                              Nullable<RewardList> rewards);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventSurveyReady);

// Identifies the survey by the id of its broadcast, not by a SurveyId as the two events above do.
struct AnalyticsEventTraits12SurveyCompleted final : ServersideEvent<AnalyticsEventType::Traits12SurveyCompleted> {
    int32_t BroadcastId = 0;

    AnalyticsEventTraits12SurveyCompleted() = default;
    AnalyticsEventTraits12SurveyCompleted(const PlayerModel& player, int32_t broadcastId);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventTraits12SurveyCompleted);

// A struct of its own, although its field matches the completed event, because the event type is a
// template argument and one struct cannot stand for both.
struct AnalyticsEventTraits12SurveyStarted final : ServersideEvent<AnalyticsEventType::Traits12SurveyStarted> {
    int32_t BroadcastId = 0;

    AnalyticsEventTraits12SurveyStarted() = default;
    AnalyticsEventTraits12SurveyStarted(const PlayerModel& player, int32_t broadcastId);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventTraits12SurveyStarted);

} // namespace GameLogic
