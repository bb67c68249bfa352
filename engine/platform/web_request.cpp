/*
 * Starts HTTP requests on one shared client and folds the ways in which a finished task can end
 * into a WebResult. Send stores the client's task; the caller polls IsDone and then calls Result,
 * which builds a fresh WebResult from the task each time.
 */
#include "engine/platform/web_request.h"

#include "engine/app/service.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/http/curl_http_client.h"

namespace Engine {

namespace {

struct WebClient {
    std::shared_ptr<Vantor::IHttpClient> Http;

    // The real client is made on first use and then kept. After SetWebClient(nullptr) the next
    // call makes a new one.
    Vantor::IHttpClient& Get() {
        if (!Http) Http = std::make_shared<Vantor::CurlHttpClient>();
        return *Http;
    }
};

} // namespace

std::string WebResult::ResultName() const {
    switch (Result) {
        case Outcome::Success: return "Success";
        case Outcome::ConnectionError: return "ConnectionError";
        case Outcome::ProtocolError: return "ProtocolError";
    }
    return "Unknown";
}

void SetWebClient(std::shared_ptr<Vantor::IHttpClient> client) {
    Service<WebClient>().Http = std::move(client);
}

WebRequest WebRequest::Send(Vantor::HttpRequest request) {
    WebRequest started;
    started._task = Service<WebClient>().Get().SendAsync(std::move(request));
    return started;
}

WebResult WebRequest::Result() const {
    if (!IsDone()) throw Vantor::InvalidOperationException("The web request has not ended");

    WebResult result;
    try {
        // A failed task throws here, so the catch blocks below sort out the requests that gave no
        // response object.
        const Vantor::HttpResponse& response = _task.Result();
        result.StatusCode = response.StatusCode;
        result.Body = response.Body;
        if (response.IsSuccessStatusCode()) {
            result.Result = WebResult::Outcome::Success;
        } else {
            result.Result = WebResult::Outcome::ProtocolError;
            result.Error = "HTTP/1.1 " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase;
        }
    } catch (const Vantor::HttpRequestException& failure) {
        // A client may report an error status by throwing instead of by a response; that still
        // counts as a protocol error, and other kinds of failure as connection errors.
        result.Result = failure.Failure == Vantor::HttpFailure::ErrorStatus ? WebResult::Outcome::ProtocolError
                                                                            : WebResult::Outcome::ConnectionError;
        result.Error = failure.what();
    } catch (const std::exception& failure) {
        result.Result = WebResult::Outcome::ConnectionError;
        result.Error = failure.what();
    }
    return result;
}

} // namespace Engine
