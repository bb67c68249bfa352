// An HTTP server on the loopback interface whose answers a test scripts, misbehaviour included. It runs on a thread of
// its own and closes each connection after one answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/http/http_client.h"

namespace Vantor {

struct ReceivedHttpRequest {
    std::string Method;
    /// With the query, if there is one.
    std::string Path;
    HttpHeaders Headers;
    std::string Body;
};

enum class HttpMisbehaviour {
    None,
    /// Keeps the connection open and says nothing.
    NeverAnswer,
    /// Sends the headers and half of the body, then says nothing more.
    StallInBody,
    /// Sends the headers and half of the body, then closes.
    CloseInBody,
};

struct HttpReply {
    int StatusCode = 200;
    std::string Body;
    HttpHeaders Headers;
    HttpMisbehaviour Misbehaviour = HttpMisbehaviour::None;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const ReceivedHttpRequest&)>;

    /// Port 0 takes a free one.
    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();

    int Port() const;
    std::string Url(std::string_view path = "/") const;

    /// Answers requests for the path, whatever their query, with the replies in turn; the last one repeats.
    void Script(const std::string& path, std::vector<HttpReply> replies);
    void Serve(const std::string& path, std::span<const uint8_t> body);
    /// Answers, on the server's thread, the paths without a script. By default they are not found.
    void SetFallback(Handler handler);

    std::vector<ReceivedHttpRequest> Requests() const;

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace Vantor
