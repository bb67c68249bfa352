/*
 * Checks an address and hands it to a replaceable opener, logging a warning when the address is
 * refused or the opener fails.
 */
#include "engine/platform/browser.h"

#include <QDesktopServices>

#include "engine/app/service.h"
#include "sdk/core/logging/engine_log.h"

namespace Engine::Browser {
namespace {

struct BrowserState {
    std::function<bool(const QUrl&)> Opener = QDesktopServices::openUrl;
};

} // namespace

void Open(QAnyStringView address) {
    TryOpen(address);
}

bool TryOpen(QAnyStringView address) {
    const QUrl url(address.toString());
    // The opener is called last, so it sees absolute URLs only; "shop/item" has no scheme and is
    // refused.
    if (url.isValid() && !url.isRelative() && Service<BrowserState>().Opener(url)) return true;

    // The query may carry a token.
    const QString shown = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Only the shortened form is logged.
    Vantor::EngineLog::Write(Vantor::EngineLogType::Warning,
                             "The address '" + shown.toStdString() + "' cannot be opened");
    return false;
}

void SetOpener(std::function<bool(const QUrl&)> opener) {
    Service<BrowserState>().Opener = std::move(opener);
}

} // namespace Engine::Browser
