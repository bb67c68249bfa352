/*
 * Keeps two independent records of a player's surveys: submissions by survey id, and a list of
 * statuses. RecordSubmission writes the first together with its counters, and MarkCompleted writes
 * the second. Neither looks at the other's data, so a survey can be completed without a submission
 * being known here.
 */
#include "logic/mail/surveys.h"

#include <algorithm>

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SurveyStatus, "GameLogic.Surveys",
    Member(1, SurveyId),
    Member(2, Status));

VANT_CLASS(SurveyAnswerItem, "GameLogic.Surveys",
    Member(1, Answer),
    Member(2, QuestionNo),
    Member(3, Explanation));

VANT_CLASS(PlayerSurveyAnswer, "GameLogic.Surveys",
    Member(1, Answers));

VANT_CLASS(Surveys, "GameLogic.Surveys",
    Member(1, SurveyStatus, AsCollection("OrderedSet")),
    Member(2, PlayerSurveyAnswers),
    Member(3, ReadyCount),
    Member(4, AnsweredCount),
    Member(5, AbortedCount));

VANT_CLASS(Traits12SurveyStatus, "GameLogic.Surveys",
    Member(1, Started),
    Member(2, Completed));

VANT_RECORD(SurveyAnswer, "GameLogic.Surveys",
    Field(SurveyId),
    Field(PlayerId),
    Field(AssociationId),
    Field(Answers),
    Field(SubmitTimeMillis));

bool Surveys::IsAnswered(int32_t surveyId) const {
    const PlayerSurveyAnswer* submitted = PlayerSurveyAnswers.TryGetValue(surveyId);
    // Null answers and an empty list are treated alike: the survey was submitted but not answered.
    return submitted && !submitted->Answers.OrEmpty().empty();
}

bool Surveys::IsAborted(int32_t surveyId) const {
    return PlayerSurveyAnswers.ContainsKey(surveyId) && !IsAnswered(surveyId);
}

void Surveys::RecordSubmission(int32_t surveyId, Nullable<std::vector<SurveyAnswerItem>> answers) {
    // Must precede the count, because IsAnswered reads the stored entry: two answers raise
    // AnsweredCount, none raises AbortedCount.
    PlayerSurveyAnswers.Add(surveyId, PlayerSurveyAnswer{std::move(answers)});
    ++(IsAnswered(surveyId) ? AnsweredCount : AbortedCount);
}

bool Surveys::IsCompleted(int32_t surveyId) const {
    return std::ranges::any_of(SurveyStatus, [&](const GameLogic::SurveyStatus& entry) {
        // An entry that is only Received does not count.
        return entry.SurveyId == surveyId && entry.Status == SurveyCompletionStatus::Completed;
    });
}

void Surveys::MarkCompleted(int32_t surveyId) {
    // Looking the id up first keeps one entry for each survey: a Received entry is changed in
    // place and not joined by a second.
    const auto entry = std::ranges::find(SurveyStatus, surveyId, &GameLogic::SurveyStatus::SurveyId);
    if (entry == SurveyStatus.end())
        SurveyStatus.push_back({surveyId, SurveyCompletionStatus::Completed});
    else
        entry->Status = SurveyCompletionStatus::Completed;
}

} // namespace GameLogic
