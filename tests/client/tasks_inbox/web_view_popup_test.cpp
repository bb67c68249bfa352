// The web view's popup and the targets it shows, with targets of the test's own that finish when the test says.
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/web_view_global.h"
#include "engine/platform/web_view.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;

/// Without an address its page is never loaded: an empty one fails the web view's check.
class FinishingTarget final : public IWebViewTarget {
public:
    explicit FinishingTarget(std::string name, std::string url = {}) : _name(std::move(name)), _url(std::move(url)) {}
    bool ClosesOnTapBeside() const override { return ClosesBeside; }
    bool ClosesBeside = true;

    std::string Title() const override { return _name; }
    std::string Url() const override { return _url; }
    void Open() override {}
    void Loaded() override { ++Loads; }
    void Close() override { ++Closes; }
    void InvokeJsCallback(const std::string& method, const std::string& parameters) override {
        Messages.push_back(method + "|" + parameters);
    }
    const Vantor::Event<>& InteractionCompleted() const override { return _completed; }
    std::string ToString() const override { return "FinishingTarget[" + _name + "]"; }

    void Finish() { _completed.Invoke(); }
    int Closes = 0;
    int Loads = 0;
    std::vector<std::string> Messages;

private:
    std::string _name;
    std::string _url;
    Vantor::Event<> _completed;
};

class WebViewPopupTest : public MapTest {
protected:
    std::shared_ptr<FinishingTarget> Show(const std::string& name, bool closesBeside = true) {
        auto target = std::make_shared<FinishingTarget>(name);
        target->ClosesBeside = closesBeside;
        ShowWebViewPopup(*MenuController::Instance(), target);
        EXPECT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        EXPECT_TRUE(StepUntil([this] { return TakeError("failed URL validation"); }));
        return target;
    }
    static bool WebViewIsOpen() {
        return MenuController::Instance()->OpenMenuTag() == std::string(MenuTags::webViewMenuTag);
    }
};

TEST_F(WebViewPopupTest, ClosingAsksTheTargetAndOnlyItsCompletionClosesThePopup) {
    StartGame();
    const std::shared_ptr<FinishingTarget> target = Show("first");
    Click("CloseButton");
    EXPECT_EQ(target->Closes, 1);
    Advance(0.5);
    EXPECT_TRUE(WebViewIsOpen());
    target->Finish();
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

TEST_F(WebViewPopupTest, ATapBesideClosesOnlyAPageThatAllowsIt) {
    StartGame();
    const std::shared_ptr<FinishingTarget> page = Show("page");
    MenuController::Instance()->InputInBlockingLayer();
    EXPECT_EQ(page->Closes, 1);
    page->Finish();
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));

    // As a survey half answered: the tap is ignored, and the close button still ends it.
    const std::shared_ptr<FinishingTarget> survey = Show("survey", false);
    MenuController::Instance()->InputInBlockingLayer();
    Advance(0.5);
    EXPECT_EQ(survey->Closes, 0);
    EXPECT_TRUE(WebViewIsOpen());
    Click("CloseButton");
    EXPECT_EQ(survey->Closes, 1);
}

TEST_F(WebViewPopupTest, ATargetThatFinishesAfterItsPopupHasGoneClosesNothing) {
    StartGame();
    // The back key leaves without asking the target, as while a survey's answers are still being posted.
    const std::shared_ptr<FinishingTarget> first = Show("first");
    MenuController::Instance()->PopMenuAndShowPrevious();
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    first->Finish();
    Advance(0.5);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());

    const std::shared_ptr<FinishingTarget> second = Show("second");
    first->Finish();
    Advance(0.5);
    EXPECT_TRUE(WebViewIsOpen());
    second->Finish();
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

/// Keeps what it is asked to load, and reports nothing by itself.
struct RecordingWebView final : IWebView {
    void Init(Callbacks) override {}
    void SetUrlPattern(const std::string&, const std::string&) override {}
    void Load(const std::string& url) override { Loaded.push_back(url); }
    void EvaluateJavaScript(const std::string&) override {}
    int Progress() const override { return 0; }
    void SetVisible(bool) override {}
    void SetMargins(WebViewMargins) override {}
    void ClearBrowsingState() override { ++Clears; }
    static inline std::vector<std::string> Loaded;
    static inline int Clears = 0;
};

class WebViewGlobalTest : public MapTest {
protected:
    WebViewGlobalTest() {
        RecordingWebView::Loaded.clear();
        SetWebViewFactory([] { return std::make_unique<RecordingWebView>(); });
        StartGame();
        Web().setProperty("allowPattern", "^https://pages\\.example/");
        Web().setProperty("denyPattern", "private");
    }
    ~WebViewGlobalTest() override { SetWebViewFactory(nullptr); }
    static WebViewGlobal& Web() { return *WebViewGlobal::Instance(); }

    std::shared_ptr<FinishingTarget> Load(const std::string& url) {
        auto target = std::make_shared<FinishingTarget>("page", url);
        Web().StartLoading(target, {});
        return target;
    }
};

TEST_F(WebViewGlobalTest, AnAddressMustBeAllowedNotDeniedAndAbsolute) {
    for (const auto& [address, valid] :
         std::vector<std::pair<std::string, bool>>{{"https://pages.example/news.html", true},
                                                   {"https://pages.example/private/news.html", false},
                                                   {"https://elsewhere.example/news.html", false},
                                                   {"news.html", false}}) {
        EXPECT_EQ(Web().ValidateUrl(address), valid) << address;
    }
    Web().setProperty("allowPattern", "");
    Web().setProperty("denyPattern", "");
    EXPECT_FALSE(Web().ValidateUrl("pages.example/news.html"));
    EXPECT_TRUE(Web().ValidateUrl("https://anywhere.example/"));
}

TEST_F(WebViewGlobalTest, ThePatternsSeeTheAddressAsTheServerWouldReadIt) {
    // The sample game's own patterns.
    Web().setProperty("allowPattern", "^http://127\\.0\\.0\\.1:[0-9]+/");
    Web().setProperty("denyPattern", "^http://127\\.0\\.0\\.1:[0-9]+/(analytics|survey/answers)");
    const std::string host = "http://127.0.0.1:9340";
    for (const auto& [path, valid] : std::vector<std::pair<std::string, bool>>{
             {"/survey.html", true},
             {"/analytics", false},
             {"/./analytics", false},
             {"//analytics", false},
             {"/%61nalytics", false},
             {"/%2e/analytics", false},
             {"/news/../analytics", false},
             {"/survey/./answers", false},
             {"/survey%2Fanswers", false},
             {"\\analytics", false},
             {"/survey/answers/", false},
             {"/survey.html?next=/analytics", true},
             {"/survey.html#/analytics", true},
             {"/../survey.html", true},
         }) {
        EXPECT_EQ(Web().ValidateUrl(host + path), valid) << path;
    }
    for (const auto& [address, valid] : std::vector<std::pair<std::string, bool>>{
             {"HTTP://127.0.0.1:9340/survey.html", true},
             {"http://127.0.0.1:9340@pages.example/survey.html", false},
             {"http://127.0.0.1.pages.example/survey.html", false},
             {"https://127.0.0.1:9340/survey.html", false},
             {"javascript:location='http://127.0.0.1:1/'", false},
             {"data:text/html,http://127.0.0.1:1/", false},
         }) {
        EXPECT_EQ(Web().ValidateUrl(address), valid) << address;
    }
}

TEST_F(WebViewGlobalTest, AScriptMessageOverTheBoundIsRefusedAndOnlyItsSizeLogged) {
    const std::shared_ptr<FinishingTarget> target = Load("https://pages.example/survey.html");
    const std::string prefix = "submitSurvey:";
    Web().OnWebViewJSCallback(prefix + std::string(MaxScriptMessageBytes - prefix.size(), 'a'));
    ASSERT_EQ(target->Messages.size(), 1u);
    Web().OnWebViewJSCallback(prefix + std::string(16 << 20, 'b'));
    EXPECT_EQ(target->Messages.size(), 1u);
    ASSERT_FALSE(LogWarnings().empty());
    EXPECT_NE(LogWarnings().back().find(std::to_string(prefix.size() + (16 << 20))), std::string::npos);
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("bbbb"), std::string::npos);
}

TEST_F(WebViewGlobalTest, APagesMessagesAreSplitAtTheFirstColonAndOnlyWholeOnesReachTheTarget) {
    const std::shared_ptr<FinishingTarget> target = Load("https://pages.example/survey.html");
    ASSERT_EQ(RecordingWebView::Loaded, std::vector<std::string>{"https://pages.example/survey.html"});
    for (const char* message : {R"(submitSurvey:[{"Answer":"a:b","QuestionNo":1}])", "abortSurvey:", ":left",
                                "nextPage::2", "ua=Mozilla/5.0", "answerSelected:3:"}) {
        Web().OnWebViewJSCallback(message);
    }
    EXPECT_EQ(target->Messages, (std::vector<std::string>{R"(submitSurvey|[{"Answer":"a:b","QuestionNo":1}])",
                                                          "nextPage|2", "answerSelected|3:"}));
}

TEST_F(WebViewGlobalTest, AnHttpErrorButForbiddenDropsThePageAndItsTarget) {
    const std::shared_ptr<FinishingTarget> target = Load("https://pages.example/news.html");
    Web().OnWebViewHttpError("403");
    EXPECT_TRUE(TakeError("error=403"));
    EXPECT_EQ(Web().ActiveTarget(), target);
    Web().OnWebViewHttpError("404");
    EXPECT_TRUE(TakeError("error=404"));
    EXPECT_EQ(Web().ActiveTarget(), nullptr);
    Web().OnWebViewLoaded("https://pages.example/news.html");
    Web().OnWebViewJSCallback("nextPage:1");
    EXPECT_EQ(target->Loads, 0);
    EXPECT_TRUE(target->Messages.empty());
}

} // namespace
} // namespace Client
