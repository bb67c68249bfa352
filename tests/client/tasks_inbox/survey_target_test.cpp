// A survey in the web view, driven by the page's script messages, against a network of the test's own that keeps
// what it is sent and answers as the test says.
#include <nlohmann/json.hpp>

#include "client/app/session/main_state_manager.h"
#include "client/tasks_inbox/web/survey_target.h"
#include "engine/platform/web_request.h"
#include "logic/mail/survey_mail.h"
#include "logic/mail/surveys.h"
#include "logic/player/player_identity.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Json = nlohmann::json;

constexpr int32_t SurveyId = 4107;
constexpr const char* Token = "token-of-the-survey";
constexpr const char* ResultAddress = "http://127.0.0.1:9/answers";

struct RecordingNetwork : Vantor::IHttpClient {
    Vantor::Task<Vantor::HttpResponse> SendAsync(Vantor::HttpRequest request, Vantor::CancellationToken) override {
        Sent.push_back(std::move(request));
        return Answer.GetTask();
    }
    std::vector<Vantor::HttpRequest> Sent;
    Vantor::TaskCompletionSource<Vantor::HttpResponse> Answer;
};

std::string Header(const Vantor::HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.Headers) {
        if (key == name) return value;
    }
    return "(none)";
}

class SurveyTargetTest : public GameTest {
protected:
    SurveyTargetTest() {
        StartGame();
        SetWebClient(_network);
        _target = MakeTarget(SurveyId);
    }
    ~SurveyTargetTest() override { SetWebClient(nullptr); }

    /// Counts its completions in `_completed`.
    std::shared_ptr<SurveyTarget> MakeTarget(int32_t surveyId) {
        auto target = std::make_shared<SurveyTarget>(
            std::make_shared<SurveyInGameMail>(surveyId, Token, "http://127.0.0.1:9/survey.html", ResultAddress,
                                               "Survey", VantTime::FromMillisecondsSinceEpoch(0), nullptr, nullptr),
            VantorClient::PlayerModel(),
            [](std::function<Routine()> routine) { MainStateManager::Instance()->StartRoutine(std::move(routine)); });
        _completions.push_back(target->InteractionCompleted().Subscribe([this] { ++_completed; }));
        return target;
    }

    void Answer(int status) {
        _network->Answer.SetResult(Vantor::HttpResponse{.StatusCode = status, .ReasonPhrase = "Reason"});
        Step(3);
    }
    const Surveys& PlayerSurveys() const { return *Player().Surveys; }

    std::shared_ptr<RecordingNetwork> _network = std::make_shared<RecordingNetwork>();
    std::shared_ptr<SurveyTarget> _target;
    std::vector<Vantor::Subscription> _completions;
    int _completed = 0;
};

TEST_F(SurveyTargetTest, TheAnswersArePostedOnceWithTheTokenAndRecordedWhenTheServerTookThem) {
    _target->InvokeJsCallback(
        "submitSurvey", R"([{"answer":"A lot","questionno":1,"EXPLANATION":"why"},{"Answer":"No","QuestionNo":2}])");
    _target->InvokeJsCallback("submitSurvey", R"([{"Answer":"again","QuestionNo":1}])");
    Step(3);
    ASSERT_EQ(_network->Sent.size(), 1u);
    EXPECT_TRUE(TakeError("more than once"));
    const Vantor::HttpRequest& post = _network->Sent.front();
    EXPECT_EQ(post.Method, "POST");
    EXPECT_EQ(post.Url, ResultAddress);
    EXPECT_EQ(Header(post, "Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(Header(post, "Content-Type"), "application/json");

    const std::string body(post.Body.begin(), post.Body.end());
    const Json posted = Json::parse(body);
    for (const char* spaced : {"\n", ": ", ", ", "{ ", "[ "}) EXPECT_EQ(body.find(spaced), body.npos) << body;
    EXPECT_EQ(body.find("$type"), body.npos) << body;
    EXPECT_EQ(posted.size(), 5u);
    EXPECT_EQ(posted["SurveyId"], SurveyId);
    EXPECT_EQ(posted["PlayerId"], Player().PlayerId.ToString());
    EXPECT_EQ(posted["AssociationId"], Player().PlayerIdentity->GetAssociationIdentifier());
    EXPECT_EQ(posted["SubmitTimeMillis"], Player().CurrentTime().MillisecondsSinceEpoch);
    EXPECT_EQ(posted["Answers"], Json::parse(R"([{"Answer":"A lot","QuestionNo":1,"Explanation":"why"},
                                                  {"Answer":"No","QuestionNo":2,"Explanation":null}])"));

    // Nothing is recorded, and the popup stays, until the server has answered.
    EXPECT_EQ(_completed, 0);
    _target->Close();
    EXPECT_EQ(PlayerSurveys().AbortedCount, 0);
    Answer(200);
    EXPECT_EQ(_completed, 1);
    EXPECT_TRUE(PlayerSurveys().IsAnswered(SurveyId));
    EXPECT_EQ(PlayerSurveys().AnsweredCount, 1);
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find(Token), std::string::npos) << line;
}

TEST_F(SurveyTargetTest, AnErrorStatusRecordsNothingButClosesThePopup) {
    _target->Submit(R"([{"Answer":"A lot","QuestionNo":1}])");
    Step(3);
    ASSERT_EQ(_network->Sent.size(), 1u);
    Answer(500);
    EXPECT_EQ(_completed, 1);
    EXPECT_FALSE(PlayerSurveys().IsAnswered(SurveyId));
    EXPECT_FALSE(PlayerSurveys().IsAborted(SurveyId));
}

TEST_F(SurveyTargetTest, AnswersThatAreNotAListOfAnswersSendNothingAndStillLetThePopupClose) {
    int32_t surveyId = SurveyId;
    for (const char* unreadable : {"not json", R"({"Answer":"A lot"})", "[1]"}) {
        SCOPED_TRACE(unreadable);
        _completed = 0;
        const std::shared_ptr<SurveyTarget> target = MakeTarget(++surveyId);
        target->Submit(unreadable);
        Step(3);
        EXPECT_TRUE(_network->Sent.empty());
        EXPECT_EQ(_completed, 1);
        EXPECT_FALSE(LogWarnings().empty());
        EXPECT_FALSE(PlayerSurveys().IsAnswered(surveyId));
        EXPECT_FALSE(PlayerSurveys().IsAborted(surveyId));
        // It counts as submitted: closing it records no abort.
        target->Close();
        EXPECT_FALSE(PlayerSurveys().IsAborted(surveyId));
    }
}

TEST_F(SurveyTargetTest, AnEmptyListIsPostedAndCountsAsAborted) {
    _target->Submit("[]");
    Step(3);
    ASSERT_EQ(_network->Sent.size(), 1u);
    const Vantor::HttpRequest& post = _network->Sent.front();
    EXPECT_EQ(Json::parse(std::string(post.Body.begin(), post.Body.end()))["Answers"], Json::array());
    Answer(200);
    EXPECT_TRUE(PlayerSurveys().IsAborted(SurveyId));
}

TEST_F(SurveyTargetTest, ClosingOrAbortingFromThePageRecordsAnAbort) {
    _target->Close();
    EXPECT_EQ(_completed, 1);
    EXPECT_TRUE(PlayerSurveys().IsAborted(SurveyId));
    EXPECT_TRUE(_network->Sent.empty());
}

TEST_F(SurveyTargetTest, ASurveyIsAnsweredOrAbortedOnceWhicheverComesFirst) {
    const std::string answers = R"([{"Answer":"A lot","QuestionNo":1}])";
    // Answered first: the abort that follows, even while the answers are on their way, changes nothing.
    _target->Submit(answers);
    Step(3);
    _target->InvokeJsCallback("abortSurvey", "left");
    EXPECT_TRUE(TakeError("already submitted"));
    Answer(200);
    EXPECT_TRUE(PlayerSurveys().IsAnswered(SurveyId));
    EXPECT_FALSE(PlayerSurveys().IsAborted(SurveyId));
    EXPECT_EQ(_completed, 1);

    // Aborted first: the answers that follow are neither sent nor recorded.
    const std::shared_ptr<SurveyTarget> other = MakeTarget(SurveyId + 1);
    other->InvokeJsCallback("abortSurvey", "left");
    other->InvokeJsCallback("submitSurvey", answers);
    EXPECT_TRUE(TakeError("after it was aborted"));
    other->InvokeJsCallback("abortSurvey", "again");
    EXPECT_TRUE(TakeError("already aborted"));
    Step(3);
    EXPECT_EQ(_network->Sent.size(), 1u);
    EXPECT_TRUE(PlayerSurveys().IsAborted(SurveyId + 1));
    EXPECT_EQ(PlayerSurveys().AbortedCount, 1);
    EXPECT_EQ(PlayerSurveys().AnsweredCount, 1);
    EXPECT_EQ(_completed, 2);
}

TEST_F(SurveyTargetTest, AnswersTooLargeForTheWireAreRefusedBeforeTheyBecomeAnAction) {
    const std::string explanation(SurveyTarget::MaxAnswerActionBytes(), 'x');
    _target->Submit(R"([{"Answer":"A lot","QuestionNo":1,"Explanation":")" + explanation + R"("}])");
    Step(3);
    EXPECT_TRUE(_network->Sent.empty());
    EXPECT_FALSE(PlayerSurveys().IsAnswered(SurveyId));
    EXPECT_FALSE(PlayerSurveys().IsAborted(SurveyId));
    EXPECT_EQ(_completed, 1);
    ASSERT_FALSE(LogWarnings().empty());
    EXPECT_NE(LogWarnings().back().find("bytes="), std::string::npos);
    EXPECT_LT(LogWarnings().back().size(), 1000u) << "the log names the size, not the answers";

    // Answers that fit are taken as ever.
    const std::shared_ptr<SurveyTarget> other = MakeTarget(SurveyId + 1);
    other->Submit(R"([{"Answer":"A lot","QuestionNo":1,"Explanation":")" + std::string(10'000, 'x') + R"("}])");
    Step(3);
    ASSERT_EQ(_network->Sent.size(), 1u);
    Answer(200);
    EXPECT_TRUE(PlayerSurveys().IsAnswered(SurveyId + 1));
}

} // namespace
} // namespace Client
