// The desktop's browser: a Qt WebEngine view laid over the game's window, with a web channel by which the page's
// script talks to the game.
#include <unistd.h>

#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QtWebEngineCore/QWebEngineCookieStore>
#include <QtWebEngineCore/QWebEngineNavigationRequest>
#include <QtWebEngineCore/QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/graphics/writing_language.h"
#include "engine/platform/desktop_web_view.h"
#include "engine/platform/library_pages.h"
#include "engine/platform/web_address.h"
#include "sdk/core/logging/clog.h"

namespace Engine {

namespace {

// The page's side of the channel: `vellmoor.send(text)` reaches `Bridge.receive`.
constexpr const char* ViewSource = R"QML(
import QtQuick
import QtWebEngine
import QtWebChannel

WebEngineView {
    id: view

    signal scriptMessage(string message)
    signal loadReport(int status, string url, int errorCode, int errorDomain, string errorText)

    visible: false
    z: 1000000
    backgroundColor: "transparent"
    // The canvas is laid out at about twice the size of the window's pixels.
    zoomFactor: 2
    profile: WebEngineProfile { offTheRecord: true; httpCacheType: WebEngineProfile.MemoryHttpCache; persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies }
    settings.showScrollBars: false
    webChannel: WebChannel { registeredObjects: [bridge] }

    QtObject {
        id: bridge
        WebChannel.id: "bridge"
        function receive(message) { view.scriptMessage(String(message)) }
    }

    onLoadingChanged: function(info) {
        view.loadReport(info.status, info.url.toString(), info.errorCode, info.errorDomain, info.errorString)
    }
    Component.onCompleted: userScripts.collection = [{
        name: "vellmoor",
        sourceCode: "(function(){var s=document.createElement('script');" +
                    "window.vellmoor={queue:[],send:function(m){this.queue.push(String(m));}};" +
                    "function hook(){new QWebChannel(qt.webChannelTransport,function(c){" +
                    "var q=window.vellmoor.queue;window.vellmoor={send:function(m){c.objects.bridge.receive(String(m));}};" +
                    "q.forEach(function(m){window.vellmoor.send(m);});});}" +
                    "s.src='qrc:///qtwebchannel/qwebchannel.js';s.onload=hook;" +
                    "(document.head||document.documentElement).appendChild(s);})();",
        injectionPoint: WebEngineScript.DocumentReady,
        worldId: WebEngineScript.MainWorld
    }, {
        // A phone's web view scrolls under a dragging finger and selects no words on the way; the pointer does the
        // same here. A press on a field still places its caret, and the click that ends a drag is swallowed.
        name: "vellmoor-drag",
        sourceCode: "(function(){var slop=6,grip=null,dragged=false;" +
                    "function field(t){return t&&t.closest&&t.closest('input,textarea,select,[contenteditable]');}" +
                    "function scroller(t){for(var e=t;e&&e!==document.body&&e!==document.documentElement;" +
                    "e=e.parentElement){var o=getComputedStyle(e).overflowY;" +
                    "if((o==='auto'||o==='scroll')&&e.scrollHeight>e.clientHeight)return e;}" +
                    "return document.scrollingElement||document.documentElement;}" +
                    "document.addEventListener('mousedown',function(ev){grip=null;dragged=false;" +
                    "if(ev.button!==0||field(ev.target))return;ev.preventDefault();" +
                    "var e=scroller(ev.target);grip={x:ev.clientX,y:ev.clientY,el:e,top:e.scrollTop,left:e.scrollLeft};},true);" +
                    "document.addEventListener('mousemove',function(ev){if(!grip)return;" +
                    "if(!(ev.buttons&1)){grip=null;return;}var dx=ev.clientX-grip.x,dy=ev.clientY-grip.y;" +
                    "if(!dragged&&Math.abs(dx)<slop&&Math.abs(dy)<slop)return;dragged=true;ev.preventDefault();" +
                    "grip.el.scrollTop=grip.top-dy;grip.el.scrollLeft=grip.left-dx;},true);" +
                    "document.addEventListener('mouseup',function(){grip=null;},true);" +
                    "document.addEventListener('click',function(ev){if(!dragged)return;dragged=false;" +
                    "ev.preventDefault();ev.stopPropagation();},true);})();",
        injectionPoint: WebEngineScript.DocumentReady,
        worldId: WebEngineScript.MainWorld
    }]
}
)QML";

constexpr const char* SandboxOffVariable = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr const char* BrowserFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr const char* NoZygoteFlag = "--no-zygote";

// The numbers of QQuickWebEngineView's LoadStatus and ErrorDomain.
constexpr int LoadStarted = 0;
constexpr int LoadSucceeded = 2;
constexpr int LoadFailed = 3;
constexpr int HttpStatusCodeDomain = 5;

/// The page's process and the view's own objects end over the moments after the view goes, still running the
/// browser's code.
constexpr std::chrono::milliseconds BrowserSettleTime{5000};

int LiveViews = 0;

/// The browser's library holds some 150 MB of code and data; a page runs some 40 MB of it in the game's own process,
/// on the browser's threads, and the loader reads another 11 MB of it (its symbols and relocations, bound once at
/// load) before any page is shown. Once no page is open, the game lets those pages go; they stay in the system's file
/// cache, and the next page reads them again from there.
/// At the start, before the game's own log is set up, the release goes unsaid: what the program writes then is only
/// what it has to say to whoever started it.
void ReleaseIdleBrowserCode(bool said = true) {
    if (LiveViews > 0) return;
    const size_t released = LibraryPages::ReleaseUnchanged(reinterpret_cast<const void*>(&qWebEngineVersion));
    if (said) Vantor::CLog::Log("The idle web browser gave back {0} KB of its code", released / 1024);
}

/// Where the page's address is shown in the log: the query may carry a token.
std::string Shown(const QUrl& address) {
    return address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString();
}

} // namespace

QString DesktopWebView::AcceptLanguage() {
    const QString language = QLocale(WritingLanguage()).bcp47Name().section('-', 0, 0);
    return language == QStringLiteral("en") ? language : language + QStringLiteral(",en;q=0.5");
}

/// The last word on every request for a frame, redirects and form posts among them: one that the view does not allow
/// never leaves the browser.
class DesktopWebView::NavigationGuard final : public QWebEngineUrlRequestInterceptor {
public:
    explicit NavigationGuard(const DesktopWebView& view) : _view(view) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const auto type = info.resourceType();
        if (type != QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
            type != QWebEngineUrlRequestInfo::ResourceTypeSubFrame) {
            return;
        }
        if (_view.Allows(info.requestUrl())) return;
        Vantor::CLog::Warning("The web view refused to go to [url={0}]", Shown(info.requestUrl()));
        info.block(true);
    }

private:
    const DesktopWebView& _view;
};

DesktopWebView::DesktopWebView() {
    QQmlComponent component(&Application::Instance().Qml());
    component.setData(ViewSource, QUrl(QStringLiteral("file:///vellmoor/web_view.qml")));
    _view.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_view) throw std::runtime_error("The web view could not be made: " + component.errorString().toStdString());
    ++LiveViews;
    _view->setParentItem(Screen::Canvas());
    connect(_view.get(), SIGNAL(scriptMessage(QString)), this, SLOT(OnScriptMessage(QString)));
    connect(_view.get(), SIGNAL(loadReport(int, QString, int, int, QString)), this,
            SLOT(OnLoadReport(int, QString, int, int, QString)));
    connect(_view.get(), SIGNAL(urlChanged()), this, SLOT(OnUrlChanged()));
    // Asked before every navigation of the page, redirects included; the answer must be given before the signal
    // returns.
    connect(_view.get(), SIGNAL(navigationRequested(QWebEngineNavigationRequest*)), this,
            SLOT(OnNavigationRequested(QWebEngineNavigationRequest*)), Qt::DirectConnection);
    _guard = std::make_unique<NavigationGuard>(*this);
    if (auto* profile = qobject_cast<QQuickWebEngineProfile*>(_view->property("profile").value<QObject*>())) {
        profile->setUrlRequestInterceptor(_guard.get());
    }
    Place();
}

DesktopWebView::~DesktopWebView() {
    // The view goes first: the browser may still ask the guard while it closes.
    _view.reset();
    if (--LiveViews > 0 || !QCoreApplication::instance()) return;
    QTimer::singleShot(BrowserSettleTime, QCoreApplication::instance(), [] { ReleaseIdleBrowserCode(); });
}

void DesktopWebView::SetUrlPattern(const std::string& allow, const std::string& deny) {
    _allow = allow;
    _deny = deny;
}

void DesktopWebView::Load(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (!Allows(address)) return Vantor::CLog::Warning("The web view refused to go to [url={0}]", Shown(address));
    // A phone's browser asks for pages in the phone's language; here that is the language that the game is shown in,
    // which the player may have changed since the last page.
    if (auto* profile = qobject_cast<QQuickWebEngineProfile*>(_view->property("profile").value<QObject*>())) {
        profile->setHttpAcceptLanguage(AcceptLanguage());
    }
    _view->setProperty("url", address);
}

void DesktopWebView::EvaluateJavaScript(const std::string& script) {
    QMetaObject::invokeMethod(_view.get(), "runJavaScript", Q_ARG(QString, QString::fromStdString(script)));
}

int DesktopWebView::Progress() const {
    return _view->property("loadProgress").toInt();
}

void DesktopWebView::SetVisible(bool visible) {
    _view->setVisible(visible);
}

void DesktopWebView::SetMargins(WebViewMargins margins) {
    _margins = margins;
    Place();
}

void DesktopWebView::ClearBrowsingState() {
    // The profile keeps its cache in memory only, and a new page replaces it; emptying it here as well would race the
    // next load.
    auto* profile = qobject_cast<QQuickWebEngineProfile*>(_view->property("profile").value<QObject*>());
    if (QWebEngineCookieStore* cookies = profile ? profile->cookieStore() : nullptr) cookies->deleteAllCookies();
}

bool DesktopWebView::Allows(const QUrl& address) const {
    if (address.toString() == QStringLiteral("about:blank")) return true;
    return WebAddress::Admits(_allow, _deny, address);
}

void DesktopWebView::Place() {
    // The margins are in device pixels; the view lies on the canvas, in design units.
    QQuickItem* canvas = Screen::Canvas();
    const float perUnit = std::max(Screen::PixelsPerUnit(), 0.01f);
    _view->setX(_margins.Left / perUnit);
    _view->setY(_margins.Top / perUnit);
    _view->setWidth(std::max<qreal>(0, canvas->width() - (_margins.Left + _margins.Right) / perUnit));
    _view->setHeight(std::max<qreal>(0, canvas->height() - (_margins.Top + _margins.Bottom) / perUnit));
}

void DesktopWebView::OnScriptMessage(const QString& message) {
    // Each unit of the text is at least one byte of it: what is too long here is too long for the game.
    if (static_cast<size_t>(message.size()) > MaxScriptMessageBytes) {
        return Vantor::CLog::Warning("The web view refused a script message of {0} characters", message.size());
    }
    if (_callbacks.Message) _callbacks.Message(message.toStdString());
}

void DesktopWebView::OnNavigationRequested(QWebEngineNavigationRequest* request) {
    if (!request || Allows(request->url())) return;
    Vantor::CLog::Warning("The web view refused to go to [url={0}]", Shown(request->url()));
    request->reject();
}

void DesktopWebView::OnUrlChanged() {
    // A navigation of the page itself that the patterns do not allow goes nowhere.
    const QUrl address = _view->property("url").toUrl();
    if (Allows(address)) return;
    Vantor::CLog::Warning("The web view refused to go to [url={0}]", Shown(address));
    QMetaObject::invokeMethod(_view.get(), "stop");
}

void DesktopWebView::OnLoadReport(int status, const QString& url, int errorCode, int errorDomain,
                                  const QString& errorText) {
    if (url == QStringLiteral("about:blank")) return;
    if (status == LoadStarted && _callbacks.Started) return _callbacks.Started(url.toStdString());
    if (status == LoadSucceeded && _callbacks.Loaded) return _callbacks.Loaded(url.toStdString());
    if (status != LoadFailed) return;
    if (errorDomain == HttpStatusCodeDomain) {
        if (_callbacks.HttpError) _callbacks.HttpError(std::to_string(errorCode));
    } else if (_callbacks.Error) {
        _callbacks.Error(errorText.toStdString());
    }
}

namespace {

struct WebViewFactory {
    std::function<std::unique_ptr<IWebView>()> Make;
};

} // namespace

std::string WebViewMargins::ToString() const {
    return "(" + std::to_string(Left) + ", " + std::to_string(Top) + ", " + std::to_string(Right) + ", " +
           std::to_string(Bottom) + ")";
}

std::unique_ptr<IWebView> CreateWebView() {
    if (const auto& make = Service<WebViewFactory>().Make) return make();
    return std::make_unique<DesktopWebView>();
}

void SetWebViewFactory(std::function<std::unique_ptr<IWebView>()> factory) {
    Service<WebViewFactory>().Make = std::move(factory);
}

void PrepareWebViewsBeforeQt() {
    // The browser's sandbox refuses to start for the super-user; the game then runs it without one.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(SandboxOffVariable)) qputenv(SandboxOffVariable, "1");
    // With no sandbox the browser needs no zygotes, which would stay for the rest of the session, tens of megabytes
    // each, once a page has been shown: it then starts a page's process itself, and that process ends with the page.
    // A sandboxed browser cannot do without them.
    QByteArray flags = qgetenv(BrowserFlagsVariable);
    if (qEnvironmentVariableIsSet(SandboxOffVariable) && !flags.contains(NoZygoteFlag)) {
        qputenv(BrowserFlagsVariable, flags.isEmpty() ? QByteArray(NoZygoteFlag) : flags + ' ' + NoZygoteFlag);
    }
    QtWebEngineQuick::initialize();
    ReleaseIdleBrowserCode(false);
}

} // namespace Engine
