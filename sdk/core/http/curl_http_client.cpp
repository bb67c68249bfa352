#include "sdk/core/http/curl_http_client.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

constexpr long MaxRedirects = 50;
constexpr int IdlePollMilliseconds = 60'000;
constexpr const char* Protocols = "http,https";

template <auto Free>
struct FreedBy {
    void operator()(auto* handle) const { Free(handle); }
};

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::NameResolution;
        case CURLE_COULDNT_CONNECT: return HttpFailure::Connect;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Tls;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        default: return HttpFailure::Other;
    }
}

/// The user's exceptions to their proxy, and this machine, which a proxy could never reach.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (configured && std::string_view(configured) == "*") return configured;
    return std::string("localhost,127.0.0.1,::1,") + (configured ? configured : "");
}

/// One request, from its libcurl options to the end of its task.
class Transfer {
public:
    Transfer(HttpRequest request, CancellationToken token, const HttpClientSettings& settings, Work wakeLoop)
        : _request(std::move(request)),
          _token(std::move(token)),
          _maxResponseSize(_request.MaxResponseSize ? std::min(_request.MaxResponseSize, settings.MaxResponseSize)
                                                    : settings.MaxResponseSize),
          _wakeOnCancel(_token.Register(std::move(wakeLoop))) {
        SetConnectionOptions(settings);
        SetRequestOptions();
    }

    CURL* Handle() const { return _handle.get(); }
    Task<HttpResponse> Response() const { return _completion.GetTask(); }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel() const { _completion.SetCancelled(); }

    void Finish(CURLcode code) {
        if (code == CURLE_OK) {
            _completion.SetResult(std::move(_response));
            return;
        }
        const char* reason = _errorText[0] ? _errorText : curl_easy_strerror(code);
        const bool isTooLarge = _isTooLarge || code == CURLE_FILESIZE_EXCEEDED;
        _completion.SetError(HttpRequestException(FailureOf(code), isTooLarge ? "The response is too large" : reason));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode code = curl_easy_setopt(Handle(), option, value);
        if (code != CURLE_OK) throw HttpRequestException(HttpFailure::Other, curl_easy_strerror(code));
    }

    void SetConnectionOptions(const HttpClientSettings& settings) {
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.Url.starts_with("https:") ? "https" : Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.Timeout.Milliseconds));
        // Refuses a body whose announced length is too large before any of it comes.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxResponseSize));
        if (!settings.TrustStorePath.empty()) {
            Set(CURLOPT_CAINFO, settings.TrustStorePath.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_HEADERFUNCTION, &Forward<&Transfer::OnHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Forward<&Transfer::OnBodyData>);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetRequestOptions() {
        Set(CURLOPT_URL, _request.Url.c_str());
        if (_request.Method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (_request.Method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.empty() ? static_cast<const void*>("") : _request.Body.data());
            if (_request.Method != "POST") Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        }

        // Without this libcurl would wait for permission before it sends a large body.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : _request.Headers) AddHeaderLine(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw HttpRequestException(HttpFailure::Other, "A request header holds a line break");
        }
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    }

    /// No exception may cross libcurl; a short count makes it fail the transfer.
    template <void (Transfer::*Receive)(std::string_view)>
    static size_t Forward(char* data, size_t, size_t size, void* transfer) noexcept {
        try {
            (static_cast<Transfer*>(transfer)->*Receive)({data, size});
            return size;
        } catch (...) {
            return 0;
        }
    }

    void OnHeaderLine(std::string_view line) {
        line = Trim(line);
        if (line.starts_with("HTTP/")) {
            BeginResponse(line);
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            _response.Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        } else if (line.empty() && IsFinalResponse() && _request.OnHeadersReceived) {
            std::exchange(_request.OnHeadersReceived, nullptr)();
        }
    }

    /// The line reads "HTTP/1.1 404 Not Found". Each redirect brings another.
    void BeginResponse(std::string_view statusLine) {
        constexpr size_t CodeLength = 3;
        const std::string_view status = statusLine.substr(statusLine.find(' ') + 1);
        _response = {.StatusCode = std::stoi(std::string(status.substr(0, CodeLength))),
                     .ReasonPhrase = std::string(Trim(status.substr(CodeLength)))};
    }

    bool IsFinalResponse() const {
        const int family = _response.StatusCode / 100;
        return family != 1 && !(family == 3 && FindHeader(_response.Headers, "Location"));
    }

    void OnBodyData(std::string_view data) {
        _isTooLarge = _response.Body.size() + data.size() > _maxResponseSize;
        if (_isTooLarge) throw std::length_error("response");
        _response.Body.insert(_response.Body.end(), data.begin(), data.end());
    }

    HttpRequest _request;
    CancellationToken _token;
    size_t _maxResponseSize;
    Subscription _wakeOnCancel;
    HttpResponse _response;
    bool _isTooLarge = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    TaskCompletionSource<HttpResponse> _completion;
    std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> _headerLines;
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> _handle{curl_easy_init()};
};

CURLM* CreateMultiHandle() {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

class CurlHttpClient::Loop : public std::enable_shared_from_this<Loop> {
public:
    explicit Loop(HttpClientSettings settings) : _settings(std::move(settings)) {}

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) {
        const Work wake = [weakLoop = weak_from_this()] {
            if (const auto loop = weakLoop.lock()) loop->Wake();
        };
        auto transfer = std::make_unique<Transfer>(std::move(request), std::move(token), _settings, wake);
        Task<HttpResponse> response = transfer->Response();

        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        // An offline game makes no request, and so needs no thread.
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        Wake();
        return response;
    }

    void Stop() {
        _isStopping = true;
        Wake();
        if (_thread.joinable()) _thread.join();
    }

private:
    void Wake() { curl_multi_wakeup(_multi.get()); }

    void Run() {
        while (true) {
            const bool isStopping = _isStopping;
            StartWaiting();
            AbortCancelled(isStopping);
            if (isStopping) return;

            int numRunning = 0;
            curl_multi_perform(_multi.get(), &numRunning);
            FinishCompleted();
            curl_multi_poll(_multi.get(), nullptr, 0, IdlePollMilliseconds, nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(_mutex);
        for (std::unique_ptr<Transfer>& transfer : std::exchange(_waiting, {})) {
            CURL* const handle = transfer->Handle();
            curl_multi_add_handle(_multi.get(), handle);
            _running[handle] = std::move(transfer);
        }
    }

    void AbortCancelled(bool all) {
        std::vector<CURL*> cancelled;
        for (const auto& [handle, transfer] : _running) {
            if (all || transfer->IsCancellationRequested()) cancelled.push_back(handle);
        }
        for (CURL* handle : cancelled) Take(handle)->Cancel();
    }

    void FinishCompleted() {
        int numLeft = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &numLeft)) {
            // Taking the transfer invalidates the message.
            const CURLcode code = message->data.result;
            if (message->msg == CURLMSG_DONE) Take(message->easy_handle)->Finish(code);
        }
    }

    std::unique_ptr<Transfer> Take(CURL* handle) {
        curl_multi_remove_handle(_multi.get(), handle);
        return std::move(_running.extract(handle).mapped());
    }

    const HttpClientSettings _settings;
    const std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> _multi{CreateMultiHandle()};
    std::atomic<bool> _isStopping = false;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _waiting;
    /// Touched by the loop's thread alone.
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::thread _thread;
};

CurlHttpClient::CurlHttpClient(HttpClientSettings settings) : _loop(std::make_shared<Loop>(std::move(settings))) {}

CurlHttpClient::~CurlHttpClient() {
    _loop->Stop();
}

Task<HttpResponse> CurlHttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    try {
        return _loop->Send(std::move(request), std::move(token));
    } catch (const HttpRequestException&) {
        return FailedTask<HttpResponse>(std::current_exception());
    }
}

} // namespace Vantor
