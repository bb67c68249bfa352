// Which newly arrived mails may be shown: survey mails by their page's address, its answer to a request and their
// expiry, general mails by the systems that they are meant for.
#include "client/tasks_inbox/inbox/mail_validator.h"
#include "client/app/session/main_state_manager.h"
#include "engine/platform/web_request.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Answers each request at once: 200 for an address that holds "/up/", else 404.
struct AnsweringNetwork : Vantor::IHttpClient {
    // The answer is already set when the task is returned, so a test picks the outcome through the
    // address alone, and "/up/" may stand anywhere in it.
    Vantor::Task<Vantor::HttpResponse> SendAsync(Vantor::HttpRequest request, Vantor::CancellationToken) override {
        const int status = request.Url.find("/up/") != std::string::npos ? 200 : 404;
        Asked.push_back(request.Method + " " + request.Url);
        Vantor::TaskCompletionSource<Vantor::HttpResponse> answer;
        answer.SetResult(Vantor::HttpResponse{.StatusCode = status, .ReasonPhrase = "Reason"});
        return answer.GetTask();
    }
    std::vector<std::string> Asked;
};

class MailValidatorTest : public GameTest {
protected:
    MailValidatorTest() {
        StartGame();
        // Member initializers run before this body, so _network already exists here.
        SetWebClient(_network);
    }
    // The body runs before the members are destroyed, so the client is taken out while _network
    // still holds it.
    ~MailValidatorTest() override { SetWebClient(nullptr); }

    // Only the address and the expiry vary; the other values are fixed, so they cannot explain a
    // difference between two results.
    MailMessage Survey(const std::string& address, VantTime expireAt) const {
        return MakeShared<QuilloryPlayerMailItem>(
            MakeShared<SurveyInGameMail>(7, "token", address, "https://answers.example/", "Survey", expireAt, nullptr,
                                         nullptr),
            Now());
    }
    // A null argument gives a mail without any filters, which is a different case from filters
    // that name no systems.
    static MailMessage General(Nullable<MailDeliveryFilters> filters) {
        auto mail = MakeShared<QuilloryInGameMail>("Topic", "Text", nullptr, 0);
        mail->DeliveryFilters = std::move(filters);
        return MakeShared<QuilloryPlayerMailItem>(mail, VantTime());
    }
    VantTime Now() const { return Player().CurrentTime(); }

    /// Whether the validator lets the mail through.
    bool Passes(const MailMessage& mail) {
        // The validator reports a mail only when it turns it down, so passing means that the
        // callback has not run by the end of the routine.
        bool failed = false;
        bool done = false;
        MainStateManager::Instance()->StartRoutine([this, mail, &failed, &done]() -> Routine {
            co_await _validator.ValidateMailMessages({mail}, Now(), [&failed](const MailMessage&) { failed = true; });
            done = true;
        });
        // Without this check a validation that never ended would look like a mail let through,
        // since failed starts as false.
        EXPECT_TRUE(StepUntil([&done] { return done; }));
        return !failed;
    }

    MailValidator _validator;
    std::shared_ptr<AnsweringNetwork> _network = std::make_shared<AnsweringNetwork>();
};

TEST_F(MailValidatorTest, ASurveysAddressMustMatchEveryAllowedPatternAndNoDeniedOneBeforeItIsAsked) {
    _validator.setProperty("allowedSurveyUrlPatterns", QStringList{"^https://", "surveys\\.example/"});
    _validator.setProperty("deniedSurveyUrlPatterns", QStringList{"/private/", "\\?debug"});
    const VantTime later = Now() + Vantor::VantDuration::FromDays(1);
    // Each address holds "/up/" and expires tomorrow, so a refusal can come only from the
    // patterns. The second row misses the first allowed pattern and the third row the second; the
    // next two each meet one denied pattern; the last shows that case counts.
    for (const auto& [address, shown] : std::vector<std::pair<std::string, bool>>{
             {"https://surveys.example/up/a.html", true},
             {"http://surveys.example/up/a.html", false},
             {"https://elsewhere.example/up/a.html", false},
             {"https://surveys.example/up/private/a.html", false},
             {"https://surveys.example/up/a.html?debug=1", false},
             {"https://SURVEYS.example/up/a.html", false},
         }) {
        SCOPED_TRACE(address);
        // The list grows over the whole test, so each row starts it afresh.
        _network->Asked.clear();
        EXPECT_EQ(Passes(Survey(address, later)), shown);
        // A refused address is never asked for.
        EXPECT_EQ(_network->Asked, shown ? std::vector<std::string>{"HEAD " + address} : std::vector<std::string>{});
    }

    // Empty lists set no limit: an address that matched neither allowed pattern's host now passes.
    _validator.setProperty("allowedSurveyUrlPatterns", QStringList{});
    _validator.setProperty("deniedSurveyUrlPatterns", QStringList{});
    EXPECT_TRUE(Passes(Survey("https://anywhere.example/up/", later)));
}

TEST_F(MailValidatorTest, ASurveyMustAnswerAndNotHaveExpired) {
    const VantTime now = Now();
    EXPECT_FALSE(Passes(Survey("https://surveys.example/down/a.html", now + Vantor::VantDuration::FromDays(1))));
    // An assertion that stops the test, because back() must not be called on an empty list.
    ASSERT_FALSE(LogWarnings().empty());
    EXPECT_NE(LogWarnings().back().find("failed validation"), std::string::npos) << LogWarnings().back();
    // The limit is inclusive: one millisecond past the expiry is too late, the very moment of
    // expiry is not.
    EXPECT_FALSE(Passes(Survey("https://surveys.example/up/a.html", now - Vantor::VantDuration::FromMilliseconds(1))));
    EXPECT_TRUE(Passes(Survey("https://surveys.example/up/a.html", now)));
}

TEST_F(MailValidatorTest, AGeneralMailIsShownOnlyWhereItsSystemsNameThisOneExactly) {
    using Systems = std::vector<Nullable<std::string>>;
    EXPECT_TRUE(Passes(General(nullptr)));
    EXPECT_TRUE(Passes(General(MailDeliveryFilters{})));
    EXPECT_TRUE(Passes(General(MailDeliveryFilters{.Os = Systems{}})));
    // One matching name among several is enough.
    EXPECT_TRUE(Passes(General(MailDeliveryFilters{.Os = Systems{"iOS", "Android"}})));
    EXPECT_FALSE(Passes(General(MailDeliveryFilters{.Os = Systems{"iOS"}})));
    EXPECT_FALSE(Passes(General(MailDeliveryFilters{.Os = Systems{"android"}})));
    // A null entry matches nothing, and the trailing space is not trimmed away.
    EXPECT_FALSE(Passes(General(MailDeliveryFilters{.Os = Systems{nullptr, "Android "}})));
}

} // namespace
} // namespace Client
