/*
 * Owns the one browser view and the target whose page it shows. StartLoading checks the address,
 * clears what went before, arms a timeout and loads; the browser's reports then come back through
 * the callbacks set in Init and are passed to the active target. The view is created on first need
 * and released one frame after it is hidden. ForceClear is the common way to drop a page, used by
 * a new load, a timeout, some HTTP errors and the release.
 */
#include "client/tasks_inbox/web/web_view_global.h"

#include <QUrl>

#include "client/analytics/analytics_collector.h"
#include "engine/platform/web_address.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

constexpr const char* UserAgentScript = "vellmoor.send('ua=' + navigator.userAgent)";

void RegisterWebViewError(AnalyticsParameters parameters) {
    CommonAnalyticsEventData record(AnalyticsEventType::WebviewError);
    record.Parameters = std::move(parameters);
    Analytics().RegisterEvent(record);
}

} // namespace

namespace WebViewAnalyticsExtensions {

void Timeout() {
    RegisterWebViewError({{"type", std::string("timeout")}});
}

void HttpError(const std::string& text) {
    RegisterWebViewError({{"type", std::string("httpError")}, {"error_content", text}});
}

void WebViewError(const std::string& text) {
    RegisterWebViewError({{"type", std::string("error")}, {"error_content", text}});
}

} // namespace WebViewAnalyticsExtensions

void WebViewGlobal::OnAwake() {}

// Any use of the view cancels a release still waiting for its frame; otherwise hiding and showing
// within one frame would destroy the browser just asked for. Init runs only for a newly made view,
// since the callbacks and patterns belong to that instance.
IWebView& WebViewGlobal::RequireWebView() {
    // Made with a page: a browser and its page take tens of megabytes, and most sessions show none.
    _release.Stop();
    if (!_webView) {
        _webView = CreateWebView();
        Init();
    }
    return *_webView;
}

void WebViewGlobal::OnBeingDestroyed() {
    _release.Stop();
    _activeWrapper.reset();
    _onLoaded = {};
    _webView.reset();
}

void WebViewGlobal::Init() {
    _webView->Init({
        .Message = [this](const std::string& text) { OnWebViewJSCallback(text); },
        .Error = [this](const std::string& text) { OnWebViewError(text); },
        .HttpError = [this](const std::string& text) { OnWebViewHttpError(text); },
        .Loaded = [this](const std::string& text) { OnWebViewLoaded(text); },
        .Started = [this](const std::string& text) { OnWebviewStarted(text); },
    });
    _webView->SetUrlPattern(_allowPattern, _denyPattern);
}

void WebViewGlobal::SetVisible(bool visible) {
    if (visible) return RequireWebView().SetVisible(true);
    // Hiding must not create a browser only to hide it.
    if (!_webView) return;

    _webView->SetVisible(false);
    // Not at once: the hiding may come from one of the browser's own reports, which is still on the stack.
    _release.Stop();
    _release = StartRoutine([this]() -> Routine {
        co_await NextFrame();
        ReleaseWebView();
    });
}

void WebViewGlobal::ReleaseWebView() {
    CLog::Log("[WEBVIEW] Letting the hidden web view go");
    ForceClear();
    _webView.reset();
}

void WebViewGlobal::SetMargins(WebViewMargins margins) {
    RequireWebView().SetMargins(margins);
}

// Strict parsing rejects a malformed address instead of repairing it, and a relative one such as
// "news/today" is refused because it names no scheme.
bool WebViewGlobal::ValidateUrl(const std::string& address) const {
    // The patterns see the address as the browser will go to it, so that no spelling of a denied page passes.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && WebAddress::Admits(_allowPattern, _denyPattern, url);
}

void WebViewGlobal::StartLoading(std::shared_ptr<IWebViewTarget> target, std::function<void()> onLoaded) {
    if (!target) return;
    const std::string address = target->Url();
    // Checked before anything is cleared, so a refused address leaves the current page, its target
    // and its timeout as they were.
    if (!ValidateUrl(address)) {
        return CLog::Error("[{0}] [webViewTarget={1}] failed URL validation.", LogTag, target->ToString());
    }

    CLog::Log("[WEBVIEW] Started loading content from [url={0}]", address);
    // Has to come before the next three steps, because it would wipe the target, the callback and
    // the timeout that they set. Those in turn precede Load, so that a report arriving early finds
    // them in place.
    ForceClear();
    _activeWrapper = target;
    _onLoaded = std::move(onLoaded);
    StartTimeout(_unresponsiveThresholdSeconds);
    RequireWebView().Load(address);
    target->Open();
}

// Forgets the target without telling it: neither its Close nor the loaded callback is called. The
// view itself stays and keeps its visibility.
void WebViewGlobal::ForceClear() {
    StopTimeout();
    if (_webView) _webView->ClearBrowsingState();
    _activeWrapper.reset();
    _onLoaded = {};
}

// Only one timeout runs at a time. If no loaded report stops it within the given seconds, the
// timeout is reported and the page is dropped, so a later loaded report finds no target.
void WebViewGlobal::StartTimeout(float seconds) {
    StopTimeout();
    _timeoutTracker = StartRoutine([this, seconds]() -> Routine {
        co_await WaitSeconds(seconds);
        WebViewAnalyticsExtensions::Timeout();
        ForceClear();
    });
}

void WebViewGlobal::OnWebViewLoaded(const std::string& address) {
    CLog::Log("[WEBVIEW] WebView reported loaded [url={0}]", address);
    if (_webView) _webView->EvaluateJavaScript(UserAgentScript);
    StopTimeout();
    if (!_activeWrapper) return;

    // Either may start another load, which replaces both.
    const std::shared_ptr<IWebViewTarget> target = _activeWrapper;
    const std::function<void()> loaded = _onLoaded;
    target->Loaded();
    if (loaded) loaded();
}

void WebViewGlobal::OnWebviewStarted(const std::string& text) {
    CLog::Log("[WEBVIEW] WebView started with [argument={0}]", text);
}

void WebViewGlobal::OnWebViewHttpError(const std::string& text) {
    CLog::Error("[WEBVIEW] WebView reported HTTP [error={0}]", text);
    WebViewAnalyticsExtensions::HttpError(text);
    if (KillOnError(text)) ForceClear();
}

// Unlike an HTTP error, this never drops the page: the target stays active and a running timeout
// goes on.
void WebViewGlobal::OnWebViewError(const std::string& text) {
    CLog::Error("[WEBVIEW] WebView reported general [error={0}]", text);
    WebViewAnalyticsExtensions::WebViewError(text);
}

// A message is a name, a colon and an argument: "nextPage:2" calls the target with "nextPage" and
// "2". Further colons directly after the first are skipped, while later ones stay in the argument,
// as JSON needs. A text with no colon, no name or no argument is only logged, so "nextPage:" never
// reaches the target.
void WebViewGlobal::OnWebViewJSCallback(const std::string& text) {
    if (text.size() > MaxScriptMessageBytes) {
        return CLog::Warning("[WEBVIEW] Refused a callback from JavaScript of [bytes={0}]", text.size());
    }
    CLog::Log("[WEBVIEW] Received callback from JavaScript [argument={0}]", text);
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return;
    const std::string method = text.substr(0, colon);
    const size_t rest = text.find_first_not_of(':', colon);
    if (rest == std::string::npos) return;
    if (!_activeWrapper) return;

    // The local copy keeps the target alive through the call, which may lead to ForceClear or a
    // new load and so reset _activeWrapper.
    const std::shared_ptr<IWebViewTarget> target = _activeWrapper;
    target->InvokeJsCallback(method, text.substr(rest));
}

} // namespace Client
