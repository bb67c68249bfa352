// The web request helper against the sample pages' loopback server, and against a port where nobody listens.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/web_request_controller.h"
#include "engine/platform/web_request.h"
#include "tests/support/client/view_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;

class WebRequestControllerTest : public ViewTest {
protected:
    WebRequestControllerTest() { EXPECT_TRUE(_pages.Listen(0)); }

    /// The requests run on the wall clock, the waits between them on the frames.
    void RunFor(double seconds) {
        QElapsedTimer clock;
        clock.start();
        for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (_failures.size() + _successes.size() > _seen) {
                _seen = _failures.size() + _successes.size();
                _atFrame.push_back(passed);
            }
        }
    }

    /// The loopback server answers on the wall clock.
    void RunUntil(const std::function<bool()>& condition) {
        (void)Vantor::Testing::WaitOnTheWallClock(condition, std::chrono::seconds(20), [this] {
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        });
    }

    /// A network that refuses every connection at once, so that only the waits take time.
    struct NoNetwork : Vantor::IHttpClient {
        Vantor::Task<Vantor::HttpResponse> SendAsync(Vantor::HttpRequest, Vantor::CancellationToken) override {
            ++Attempts;
            return Vantor::FailedTask<Vantor::HttpResponse>(
                Vantor::HttpRequestException(Vantor::HttpFailure::Connect, "Connection refused"));
        }
        int Attempts = 0;
    };

    WebRequestController* _controller = AddComponent<WebRequestController>(Make("Item {}"));
    SampleWebHost _pages;
    std::vector<std::string> _successes;
    std::vector<std::string> _failures;
    std::vector<double> _atFrame;
    size_t _seen = 0;

    WebRequestController::TextCallback Succeeded() {
        return [this](const std::string& text) { _successes.push_back(text); };
    }
    WebRequestController::TextCallback Failed() {
        return [this](const std::string& text) { _failures.push_back(text); };
    }
};

TEST_F(WebRequestControllerTest, AnAnswerGoesToTheSuccessAndAnErrorStatusToTheFailureWithoutARetry) {
    _controller->DoNetworkGet(_pages.BaseUrl() + "news.html", Succeeded(), Failed(), 2);
    RunUntil([this] { return !_successes.empty(); });
    ASSERT_EQ(_successes.size(), 1u);
    EXPECT_NE(_successes.front().find("News from Vellmoor"), std::string::npos);

    _controller->DoNetworkGet(_pages.BaseUrl() + "nothing.html", Succeeded(), Failed(), 2);
    RunUntil([this] { return !_failures.empty(); });
    // Long enough for two retries, had there been any.
    RunFor(20);
    EXPECT_EQ(_successes.size(), 1u);
    ASSERT_EQ(_failures.size(), 1u);
    EXPECT_NE(_failures.front().find("404"), std::string::npos);
    EXPECT_EQ(_pages.Requests().size(), 2u);
}

TEST_F(WebRequestControllerTest, WithoutAConnectionItTriesAgainWaitingLongerEachTime) {
    const auto network = std::make_shared<NoNetwork>();
    SetWebClient(network);
    _controller->DoNetworkGet("http://127.0.0.1:1/", Succeeded(), Failed(), 2);
    RunFor(40);
    ASSERT_EQ(_failures.size(), 3u);
    EXPECT_EQ(network->Attempts, 3);
    ASSERT_EQ(_atFrame.size(), 3u);
    EXPECT_NEAR(_atFrame[1] - _atFrame[0], 5, 0.05);
    EXPECT_NEAR(_atFrame[2] - _atFrame[1], 10, 0.05);

    _failures.clear();
    _controller->DoNetworkGet("http://127.0.0.1:1/", Succeeded(), Failed(), 0);
    RunFor(20);
    EXPECT_EQ(_failures.size(), 1u);
    EXPECT_EQ(network->Attempts, 4);
    SetWebClient(nullptr);
}

} // namespace
} // namespace Client
