// What a player has done with the surveys: the answers given, and the results that the server has acknowledged.
#pragma once

#include <string>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

VANT_ENUM(SurveyCompletionStatus, Received = 1, Completed = 2);

struct SurveyStatus {
    int32_t SurveyId = 0;
    SurveyCompletionStatus Status{};
};
VANT_DECLARE(SurveyStatus);

struct SurveyAnswerItem {
    Nullable<std::string> Answer;
    int32_t QuestionNo = 0;
    /// Free text beside the answer.
    Nullable<std::string> Explanation;
};
VANT_DECLARE(SurveyAnswerItem);

struct PlayerSurveyAnswer {
    /// Without any, the survey was aborted.
    Nullable<std::vector<SurveyAnswerItem>> Answers = std::vector<SurveyAnswerItem>();
};
VANT_DECLARE(PlayerSurveyAnswer);

class Surveys {
public:
    /// Both are false for a survey that has not been submitted.
    bool IsAnswered(int32_t surveyId) const;
    bool IsAborted(int32_t surveyId) const;
    /// The survey must not have been submitted before.
    void RecordSubmission(int32_t surveyId, Nullable<std::vector<SurveyAnswerItem>> answers);

    bool IsCompleted(int32_t surveyId) const;
    void MarkCompleted(int32_t surveyId);

    std::vector<GameLogic::SurveyStatus> SurveyStatus;
    OrderedDictionary<int32_t, PlayerSurveyAnswer> PlayerSurveyAnswers;
    /// How many times a survey became ready to show.
    int32_t ReadyCount = 0;
    int32_t AnsweredCount = 0;
    int32_t AbortedCount = 0;
};
VANT_DECLARE(Surveys);

struct Traits12SurveyStatus {
    VantTime Started;
    Nullable<VantTime> Completed;
};
VANT_DECLARE(Traits12SurveyStatus);

/// What the survey view sends to the survey's result address.
struct SurveyAnswer {
    int32_t SurveyId = 0;
    Nullable<std::string> PlayerId;
    Nullable<std::string> AssociationId;
    std::vector<SurveyAnswerItem> Answers;
    int64_t SubmitTimeMillis = 0;
};
VANT_DECLARE(SurveyAnswer);

} // namespace GameLogic
