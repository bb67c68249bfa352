// The one in-app web view of the game: it checks each address against an allow and a deny pattern, clears all
// browsing state before every load, gives a load a time limit, reports errors, and carries the page's script messages
// to the target of the current load. The browser is made when a page is shown and let go once it is hidden, so that
// its page and processes live only while the player looks at one.
#pragma once

#include <functional>
#include <memory>

#include "client/app/singleton.h"
#include "client/tasks_inbox/web/web_view_target.h"
#include "engine/platform/web_view.h"

namespace Client {

class WebViewGlobal : public Singleton<WebViewGlobal> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, unresponsiveThresholdSeconds, 30)
    ENGINE_STRING(allowPattern, "^https://surveys\\.vellmoor\\.games/")
    /// Refuses everything until the scene says otherwise.
    ENGINE_STRING(denyPattern, "(.)")

public:
    static constexpr const char* LogTag = "WEBVIEW";

    int Progress() const { return _webView ? _webView->Progress() : 0; }
    /// Hiding lets the browser go on the next frame, with its page and its target, unless it is shown again first.
    void SetVisible(bool visible);
    void SetMargins(Engine::WebViewMargins margins);
    /// The callback runs when the page has loaded, unless another load or a failure comes first.
    void StartLoading(std::shared_ptr<IWebViewTarget> target, std::function<void()> onLoaded);
    bool ValidateUrl(const std::string& address) const;
    void ForceClear();

    /// The web view's reports.
    void OnWebViewJSCallback(const std::string& text);
    void OnWebviewStarted(const std::string& text);
    void OnWebViewHttpError(const std::string& text);
    void OnWebViewError(const std::string& text);
    void OnWebViewLoaded(const std::string& address);

    static bool KillOnError(const std::string& httpError) { return httpError != "403"; }
    const std::shared_ptr<IWebViewTarget>& ActiveTarget() const { return _activeWrapper; }
    /// Null while no page is shown.
    Engine::IWebView* WebView() const { return _webView.get(); }

protected:
    void OnAwake() override;
    void OnBeingDestroyed() override;

private:
    void Init();
    Engine::IWebView& RequireWebView();
    void StartTimeout(float seconds);
    void StopTimeout() { _timeoutTracker.Stop(); }
    void ReleaseWebView();

    std::unique_ptr<Engine::IWebView> _webView;
    std::shared_ptr<IWebViewTarget> _activeWrapper;
    std::function<void()> _onLoaded;
    Engine::RoutineHandle _timeoutTracker;
    Engine::RoutineHandle _release;
};

namespace WebViewAnalyticsExtensions {

void Timeout();
void HttpError(const std::string& text);
void WebViewError(const std::string& text);

} // namespace WebViewAnalyticsExtensions

} // namespace Client
