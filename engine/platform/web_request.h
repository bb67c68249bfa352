// Plain HTTP requests of the views, awaited from routines: a request answers on a later frame, and its result tells a
// connection that failed from a server that answered with an error status.
//
//     WebRequest head = WebRequest::Send({.Url = address, .Method = "HEAD"});
//     co_await WaitUntil([head] { return head.IsDone(); });
//     if (!head.Result().Succeeded()) …
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/async/task.h"
#include "sdk/core/http/http_client.h"

namespace Engine {

struct WebResult {
    enum class Outcome { Success, ConnectionError, ProtocolError };

    Outcome Result = Outcome::ConnectionError;
    /// 0 when no answer came.
    int StatusCode = 0;
    /// Empty after a success.
    std::string Error;
    std::vector<uint8_t> Body;

    bool Succeeded() const { return Result == Outcome::Success; }
    bool IsConnectionError() const { return Result == Outcome::ConnectionError; }
    std::string Text() const { return {Body.begin(), Body.end()}; }
    /// "Success", "ConnectionError" or "ProtocolError".
    std::string ResultName() const;
};

class WebRequest {
public:
    /// Starts at once on the client that `SetWebClient` gave, else on a real one.
    static WebRequest Send(Vantor::HttpRequest request);

    bool IsDone() const { return _task.IsDone(); }
    /// Throws while the request runs.
    WebResult Result() const;

private:
    Vantor::Task<Vantor::HttpResponse> _task;
};

/// For the whole application; a test gives a client of its own. Null goes back to the real one.
void SetWebClient(std::shared_ptr<Vantor::IHttpClient> client);

} // namespace Engine
