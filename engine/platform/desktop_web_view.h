// The desktop's browser: a Qt WebEngine view laid over the game's window, with a web channel by which the page's
// script talks to the game.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <memory>

#include "engine/platform/web_view.h"

class QWebEngineNavigationRequest;

namespace Engine {

class DesktopWebView : public QObject, public IWebView {
    Q_OBJECT

public:
    DesktopWebView();
    ~DesktopWebView() override;

    void Init(Callbacks callbacks) override { _callbacks = std::move(callbacks); }
    void SetUrlPattern(const std::string& allow, const std::string& deny) override;
    void Load(const std::string& url) override;
    void EvaluateJavaScript(const std::string& script) override;
    int Progress() const override;
    void SetVisible(bool visible) override;
    void SetMargins(WebViewMargins margins) override;
    void ClearBrowsingState() override;

    /// What the browser's requests send as their Accept-Language: the game's language, then English.
    static QString AcceptLanguage();

private Q_SLOTS:
    void OnScriptMessage(const QString& message);
    void OnUrlChanged();
    void OnNavigationRequested(QWebEngineNavigationRequest* request);
    void OnLoadReport(int status, const QString& url, int errorCode, int errorDomain, const QString& errorText);

private:
    class NavigationGuard;

    bool Allows(const QUrl& address) const;
    void Place();

    std::unique_ptr<NavigationGuard> _guard;
    std::unique_ptr<QQuickItem> _view;
    Callbacks _callbacks;
    std::string _allow;
    std::string _deny;
    WebViewMargins _margins;
};

} // namespace Engine
