/*
 * Builds the events for a received broadcast and for the stages of a survey, and gives each a
 * readable text. The VANT_CLASS tables give each class its type code and number its fields, the
 * constructors store what they are given, and EventDescription reads only the stored fields. The
 * two events with a SurveyId show how many answers or questions there are without listing them.
 */
#include "logic/analytics/mail_analytics.h"

#include "logic/mail/mail_queries.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The numbering starts at 2, so the first field listed is not number 1.
VANT_CLASS(AnalyticEventBroadcastReceived, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(134),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Broadcast received", .IncludeInEventLog = false}),
    Member(2, BroadcastId),
    Member(3, BroadcastType));

// The message is read here and not kept, so it need not outlive the constructor. BroadcastType is
// called with its qualifier because the plain name means the field inside this class.
AnalyticEventBroadcastReceived::AnalyticEventBroadcastReceived(const PlayerModel& player,
                                                               const IBroadcastMailMessage& message)
    : ServersideEvent(player),
      BroadcastId(message.BroadcastId()),
      BroadcastType(MailExtensions::BroadcastType(message)) {}

std::string AnalyticEventBroadcastReceived::EventDescription() const {
    return Format("Player received a broadcast [id={0}][type={1}]", BroadcastId, BroadcastType);
}

VANT_CLASS(AnalyticsEventSurveyResultsReceived, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(123),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Survey results received", .IncludeInEventLog = false}),
    Member(1, SurveyId),
    Member(2, Answers),
    Member(3, Rewards));

AnalyticsEventSurveyResultsReceived::AnalyticsEventSurveyResultsReceived(
    const PlayerModel& player, int32_t surveyId, Nullable<std::vector<SurveyAnswerItem>> answers,
    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> rewards)
    : ServersideEvent(player), SurveyId(surveyId), Answers(std::move(answers)), Rewards(std::move(rewards)) {}

std::string AnalyticsEventSurveyResultsReceived::EventDescription() const {
    // A null list prints as nothing and an empty one as 0. Three answers give "with 3 answers",
    // while a missing list leaves the number out.
    return Format("Survey results received for Survey {0} with {1} answers.", SurveyId,
                  Answers ? std::to_string(Answers->size()) : "");
}

VANT_CLASS(AnalyticsEventSurveyReady, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(124),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Survey sent to player", .IncludeInEventLog = false}),
    Member(1, SurveyId),
    Member(2, Questions),
    Member(3, Rewards));

// Questions and rewards are taken by value and moved in, so the event holds its own containers.
AnalyticsEventSurveyReady::AnalyticsEventSurveyReady(
    const PlayerModel& player, int32_t surveyId, Nullable<OrderedDictionary<int32_t, Nullable<std::string>>> questions,
    Nullable<RewardList> rewards)
    : ServersideEvent(player), SurveyId(surveyId), Questions(std::move(questions)), Rewards(std::move(rewards)) {}

std::string AnalyticsEventSurveyReady::EventDescription() const {
    // Tests for null before asking for the count, so a missing dictionary leaves the number out
    // and an empty one shows 0.
    return Format("Survey results ready for Survey {0} with {1} questions.", SurveyId,
                  Questions ? std::to_string(Questions->Count()) : "");
}

// IncludeInEventLog is not set here and keeps the attribute's own default, whereas the other
// tables in this file set it to false.
VANT_CLASS(AnalyticsEventTraits12SurveyCompleted, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(140),
    Attribute(AnalyticsEventAttribute{.DisplayName = "12traits survey completed"}),
    Member(1, BroadcastId));

AnalyticsEventTraits12SurveyCompleted::AnalyticsEventTraits12SurveyCompleted(const PlayerModel& player,
                                                                             int32_t broadcastId)
    : ServersideEvent(player), BroadcastId(broadcastId) {}

std::string AnalyticsEventTraits12SurveyCompleted::EventDescription() const {
    return Format("12traits survey {0} completed.", BroadcastId);
}

// Has the same single field as the completed event, so the type code, 141 against 140, is what
// tells the two tables apart.
VANT_CLASS(AnalyticsEventTraits12SurveyStarted, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(141),
    Attribute(AnalyticsEventAttribute{.DisplayName = "12traits survey started", .IncludeInEventLog = false}),
    Member(1, BroadcastId));

AnalyticsEventTraits12SurveyStarted::AnalyticsEventTraits12SurveyStarted(const PlayerModel& player, int32_t broadcastId)
    : ServersideEvent(player), BroadcastId(broadcastId) {}

std::string AnalyticsEventTraits12SurveyStarted::EventDescription() const {
    return Format("12traits survey {0} started.", BroadcastId);
}

} // namespace GameLogic
