/*
 * Answers the script messages of a generic page: a link goes to the system's browser, a close
 * request raises the completion event, and anything else is only logged.
 */
#include "client/tasks_inbox/web/web_view_target.h"

#include <QUrl>

#include "engine/platform/browser.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using Vantor::CLog;

void GenericWebViewTarget::Open() {
    CLog::Log("[WEBVIEW] Opening generic web view target [url={0}]", _url);
}

void GenericWebViewTarget::Loaded() {
    CLog::Log("[WEBVIEW] Generic web view target loaded [url={0}]", _url);
}

// The scheme check keeps other kinds of address, such as "file:", from reaching the browser; such
// a link ends in the warning. QUrl lowercases the scheme, so "HTTPS:" passes. A close request
// ignores its parameter.
void GenericWebViewTarget::InvokeJsCallback(const std::string& method, const std::string& parameter) {
    const QUrl link(QString::fromStdString(parameter), QUrl::StrictMode);
    const bool web = link.isValid() && !link.isRelative() &&
                     (link.scheme() == QStringLiteral("http") || link.scheme() == QStringLiteral("https"));
    if (method == LinkCallback && web) return Engine::Browser::Open(QString::fromStdString(parameter));
    if (method == CloseCallback) return Close();
    CLog::Warning(
        "[WEBVIEW] Unexpected Engine callback invocation in generic web view target [method={0}][parameter={1}]",
        method, parameter);
}

} // namespace Client
