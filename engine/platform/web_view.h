// The in-app browser: one page at a time over the game, placed by its distances from the screen's edges. It reports
// on the main thread when a load starts and ends, fails or is answered with an HTTP error, and passes on the messages
// that the page's script sends. A page sends one with
//
//     vellmoor.send("method:parameters");
//
// once the page has loaded (the object is there from the first script on). Pages are asked for in the language that
// the game is shown in, as a phone's browser asks for them in the phone's. `CreateWebView` makes the desktop one,
// which runs Qt WebEngine; `SetWebViewFactory` lets a test put another in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A page's script message longer than this is refused, and only its length is logged.
inline constexpr size_t MaxScriptMessageBytes = 64 * 1024;

struct WebViewMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const WebViewMargins&) const = default;
    std::string ToString() const;
};

class IWebView {
public:
    struct Callbacks {
        std::function<void(const std::string& message)> Message;
        std::function<void(const std::string& error)> Error;
        /// The status, as text.
        std::function<void(const std::string& status)> HttpError;
        std::function<void(const std::string& url)> Loaded;
        std::function<void(const std::string& url)> Started;
    };

    virtual ~IWebView() = default;

    virtual void Init(Callbacks callbacks) = 0;
    /// Navigations of the page itself, redirects included, are refused before they are made unless allowed: when
    /// `allow` is empty or matches, and `deny` is empty or does not match, each anywhere in the normalised address
    /// (`WebAddress::Normalized`).
    virtual void SetUrlPattern(const std::string& allow, const std::string& deny) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void EvaluateJavaScript(const std::string& script) = 0;
    /// 0 to 100, of the current load.
    virtual int Progress() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetMargins(WebViewMargins margins) = 0;
    /// The cache with its files, the cookies and any headers of the app's own.
    virtual void ClearBrowsingState() = 0;
};

/// The desktop's, or what the factory makes.
std::unique_ptr<IWebView> CreateWebView();
/// Null goes back to the desktop's.
void SetWebViewFactory(std::function<std::unique_ptr<IWebView>()> factory);

/// Must run before Qt's application object is made: the browser shares its graphics context with the game.
void PrepareWebViewsBeforeQt();

} // namespace Engine
