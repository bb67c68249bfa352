/*
 * Drives the HTTP client against a scripted server on the loopback interface. Each test first
 * scripts replies by path, then sends requests and awaits them through the scheduler. Outcomes are
 * read from the response or, through one helper, as the kind of failure that was thrown.
 */
#include "sdk/core/http/curl_http_client.h"

#include <gtest/gtest.h>

#include "tests/support/sdk/loopback_http_server.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {
namespace {

class CurlHttpClientTest : public testing::Test {
protected:
    // An empty result means success. The status check turns an error status into the same
    // exception type as a failed transfer, so both come back as a failure kind; exceptions of
    // other types pass through.
    std::optional<HttpFailure> FailureOf(HttpRequest request) {
        try {
            scheduler.Await(client.SendAsync(std::move(request))).EnsureSuccessStatusCode();
            return std::nullopt;
        } catch (const HttpRequestException& error) {
            return error.Failure;
        }
    }

    ManualScheduler scheduler;
    LoopbackHttpServer server;
    // Declared last, so the client is destroyed before the server and the scheduler.
    CurlHttpClient client{{.MaxResponseSize = 100'000}};
};

TEST_F(CurlHttpClientTest, FollowsARedirectToTheBody) {
    const std::string body(70'000, '\0');
    server.Script("/old", {{.StatusCode = 302, .Body = "moved", .Headers = {{"Location", "/new"}}}});
    server.Script("/new", {{.Body = body, .Headers = {{"ETag", "7"}}}});

    const HttpResponse response = scheduler.Await(client.GetAsync(server.Url("/old?x=1")));

    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(std::string(response.Body.begin(), response.Body.end()), body);
    EXPECT_EQ(FindHeader(response.Headers, "etag"), "7");
    // The headers are those of the final response alone; the redirect's Location is gone.
    EXPECT_EQ(FindHeader(response.Headers, "Location"), std::nullopt);
}

TEST_F(CurlHttpClientTest, SendsTheMethodHeadersAndBody) {
    server.Script("/", {{.Body = "ok"}});

    EXPECT_EQ(FailureOf({server.Url(), "POST", {{"Authorization", "Bearer t"}}, {'{', 0, '}'}}), std::nullopt);
    EXPECT_EQ(FailureOf({server.Url(), "HEAD"}), std::nullopt);

    const std::vector<ReceivedHttpRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "POST");
    // The explicit length keeps the zero byte, which would otherwise end the literal.
    EXPECT_EQ(requests[0].Body, std::string("{\0}", 3));
    EXPECT_EQ(FindHeader(requests[0].Headers, "Authorization"), "Bearer t");
    EXPECT_EQ(requests[1].Method, "HEAD");
}

TEST_F(CurlHttpClientTest, ReportsEachWayToFail) {
    server.Script("/cut", {{.Body = "half of this", .Misbehaviour = HttpMisbehaviour::CloseInBody}});
    server.Script("/huge", {{.Body = std::string(100'001, 'x')}});
    server.Script("/escape", {{.StatusCode = 302, .Headers = {{"Location", "file:///etc/passwd"}}}});
    // The temporary server is gone after this statement, so nothing listens at its URL.
    const std::string closedPort = LoopbackHttpServer().Url();

    EXPECT_EQ(FailureOf({server.Url("/missing")}), HttpFailure::ErrorStatus);
    EXPECT_EQ(FailureOf({closedPort}), HttpFailure::Connect);
    for (const std::string& url : {server.Url("/cut"), server.Url("/huge"), server.Url("/escape")}) {
        EXPECT_EQ(FailureOf({url}), HttpFailure::Other) << url;
    }
    EXPECT_EQ(FailureOf({"file:///etc/passwd"}), HttpFailure::Other);
    EXPECT_EQ(FailureOf({.Url = server.Url(), .Headers = {{"A", "b\r\nInjected: c"}}}), HttpFailure::Other);
}

TEST_F(CurlHttpClientTest, ABodyOverTheRequestsBoundIsRefusedBeforeItHasAllCome) {
    // The two replies are served in turn: 1000 bytes just fit the bound, 1001 do not.
    server.Script("/", {{.Body = std::string(1000, 'x')}, {.Body = std::string(1001, 'x')}});
    server.Script("/stall", {{.Body = std::string(10'000, 'x'), .Misbehaviour = HttpMisbehaviour::StallInBody}});

    EXPECT_EQ(FailureOf({.Url = server.Url(), .MaxResponseSize = 1000}), std::nullopt);
    EXPECT_EQ(FailureOf({.Url = server.Url(), .MaxResponseSize = 1000}), HttpFailure::Other);
    try {
        // The rest of this body never arrives, so the failure has to come from the size and not
        // from a completed transfer.
        scheduler.Await(client.SendAsync({.Url = server.Url("/stall"), .MaxResponseSize = 1000}));
        ADD_FAILURE() << "a body of 10000 bytes was taken";
    } catch (const HttpRequestException& error) {
        EXPECT_STREQ(error.what(), "The response is too large");
    }
}

TEST_F(CurlHttpClientTest, AStalledRequestEndsWithItsTokenOrItsClient) {
    server.Script("/", {{.Body = "half of this", .Misbehaviour = HttpMisbehaviour::StallInBody}});
    const CancellationSource cancellation;
    const TaskCompletionSource<> headers;
    const Task<HttpResponse> response = client.SendAsync(
        {.Url = server.Url(), .OnHeadersReceived = [headers] { headers.SetResult(); }}, cancellation.Token());

    // Waiting for the headers makes sure that the request is already receiving its response when
    // the token is cancelled.
    scheduler.Await(headers.GetTask());
    EXPECT_FALSE(response.IsDone());
    cancellation.Cancel();
    EXPECT_THROW(scheduler.Await(response), OperationCanceledException);

    // The temporary client is destroyed at the end of this statement, which cancels its task at
    // once, without a turn of the scheduler.
    const Task<HttpResponse> orphan = CurlHttpClient().GetAsync(server.Url());
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
}

} // namespace
} // namespace Vantor
