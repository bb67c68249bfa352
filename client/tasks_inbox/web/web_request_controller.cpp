/*
 * Sends GET and POST requests as routines and hands the outcome to callbacks. The three public
 * calls differ only in the Request they build; Attempt sends it, reports the result and, after a
 * connection error, starts itself again with a higher count and a longer wait.
 */
#include "client/tasks_inbox/web/web_request_controller.h"

#include "engine/platform/web_request.h"

namespace Client {

using namespace Engine;

namespace {

WebRequestController* instance = nullptr;
constexpr float StartUpWaitSeconds = 1;

// An empty callback must stay empty: wrapped in a lambda it would pass the test in Attempt, and
// calling it would throw std::bad_function_call. The bytes go into the string unchanged, with no
// conversion of their encoding.
WebRequestController::BytesCallback AsText(WebRequestController::TextCallback success) {
    if (!success) return {};
    return [success = std::move(success)](const std::vector<uint8_t>& body) { success({body.begin(), body.end()}); };
}

} // namespace

float WebRequestController::WaitTimeOnFail = 5;

WebRequestController* WebRequestController::Singleton() {
    return instance;
}

void WebRequestController::Start() {
    instance = this;
    if (_normalScene) {
        StartRoutine([]() -> Routine { co_await WaitSeconds(StartUpWaitSeconds); });
    }
}

void WebRequestController::OnDestroy() {
    // Start lets a newer controller take over the pointer, so an older one that goes later must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void WebRequestController::DoNetworkGet(std::string url, TextCallback success, TextCallback failure,
                                        int maxRetryCount) {
    StartRoutine(Attempt({std::move(url), "GET", {}, AsText(std::move(success)), std::move(failure), maxRetryCount}, 0,
                         WaitTimeOnFail));
}

void WebRequestController::DoNetworkGetBinary(std::string url, BytesCallback success, TextCallback failure,
                                              int maxRetryCount) {
    StartRoutine(
        Attempt({std::move(url), "GET", {}, std::move(success), std::move(failure), maxRetryCount}, 0, WaitTimeOnFail));
}

void WebRequestController::DoNetworkJSONPost(std::string url, std::vector<uint8_t> body, TextCallback success,
                                             TextCallback failure, int maxRetryCount) {
    StartRoutine(Attempt(
        {std::move(url), "POST", std::move(body), AsText(std::move(success)), std::move(failure), maxRetryCount}, 0,
        WaitTimeOnFail));
}

// With a limit of 2 and a step of 5 seconds, the request is sent, again after 5 seconds and again
// after 10 more: three sends in all. A limit of 0 sends once.
Routine WebRequestController::Attempt(Request request, int currentRetryCount, float waitTimeout) {
    // The fields are copied because the whole request is moved into the next attempt if this one
    // fails.
    Vantor::HttpRequest http{.Url = request.Url, .Method = request.Method, .Body = request.Body};
    if (request.Method == "POST") http.Headers.emplace_back("Content-Type", "application/json");
    const WebRequest sent = WebRequest::Send(std::move(http));
    co_await WaitUntil([sent] { return sent.IsDone(); });
    const WebResult result = sent.Result();

    if (result.Succeeded()) {
        if (request.Success) request.Success(result.Body);
        co_return;
    }
    // Called for each failed attempt, including those that will be retried, so a caller cannot
    // take it as the final word.
    if (request.Failure) request.Failure(result.Error);
    // Only a missing connection may come right by trying again.
    if (!result.IsConnectionError()) co_return;
    if (request.MaxRetryCount != NoRetryLimit && currentRetryCount >= request.MaxRetryCount) co_return;

    co_await WaitSeconds(waitTimeout);
    StartRoutine(Attempt(std::move(request), currentRetryCount + 1, waitTimeout + WaitTimeOnFail));
}

} // namespace Client
