// A survey of the game's own in the web view. When the page submits, the answers are posted as JSON to the survey's
// result address with its bearer token, and recorded in the player only once the server took them; closing the page
// without answering records an abort.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "client/tasks_inbox/web/web_view_target.h"
#include "engine/frame/routine.h"
#include "logic/vocabulary.h"

namespace GameLogic {
class SurveyInGameMail;
}

namespace Client {

class SurveyTarget final : public IWebViewTarget, public std::enable_shared_from_this<SurveyTarget> {
public:
    static constexpr const char* LocTitle = "Surveys_Popup_Title";
    static constexpr const char* LogTag = "SURVEY";
    static constexpr const char* SubmitJsFunctionName = "submitSurvey";
    static constexpr const char* AbortJsFunctionName = "abortSurvey";
    static constexpr const char* NextPageJsFunctionName = "nextPage";
    static constexpr const char* PrevPageJsFunctionName = "prevPage";
    static constexpr const char* AnswerSelectedJsFunctionName = "answerSelected";
    static constexpr const char* ManualCloseReason = "Closed from within Engine";

    /// Runs the submission; it must outlive the popup.
    using RoutineRunner = std::function<void(std::function<Engine::Routine()>)>;

    SurveyTarget(Vantor::Shared<const GameLogic::SurveyInGameMail> mail, Vantor::Ptr<GameLogic::PlayerModel> player,
                 RoutineRunner routineRunner);

    std::string Title() const override;
    std::string Url() const override;
    void Open() override {}
    void Loaded() override;
    void Close() override;
    void InvokeJsCallback(const std::string& method, const std::string& parameters) override;
    const Vantor::Event<>& InteractionCompleted() const override { return _interactionCompleted; }
    /// A survey answered half-way is not lost to a stray tap: its mail is already gone.
    bool ClosesOnTapBeside() const override { return false; }
    std::string ToString() const override;

    /// A survey is answered or aborted once: the first of the two holds, and the other is refused with a log line.
    void Submit(const std::string& json);
    void Abort(const std::string& context);
    bool IsSubmitted() const { return _submitted; }
    bool IsAborted() const { return _aborted; }

    /// The most that the action recording the answers may take on the wire, so that its flush fits into one packet
    /// beside the other actions of the moment.
    static size_t MaxAnswerActionBytes();

private:
    Engine::Routine Submission(std::string json);

    Vantor::Shared<const GameLogic::SurveyInGameMail> _sourceMail;
    Vantor::Ptr<GameLogic::PlayerModel> _playerModel;
    RoutineRunner _routineRunner;
    bool _submitted = false;
    bool _aborted = false;
    Vantor::Event<> _interactionCompleted;
};

namespace SurveyAnalyticsExtensions {

void SurveyStarted(int32_t surveyId);
void SurveySubmitted(int32_t surveyId);
void SurveyAborted(int32_t surveyId);
void HttpPostError(int32_t surveyId, const std::string& error);

} // namespace SurveyAnalyticsExtensions

} // namespace Client
