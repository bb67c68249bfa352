/*
 * Open tries three ways in turn and stops at the first that succeeds: the function given to
 * ShowWith, the browser, and last a popup whose message is made from the address.
 */
#include "client/account/web_pages.h"

#include <QString>

#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/browser.h"

namespace Client::WebPages {
namespace {

std::function<bool(const std::string&, const std::string&)>& Shower() {
    // Built at the first call and empty until ShowWith sets it, which Open takes as "go on to the
    // browser".
    static std::function<bool(const std::string&, const std::string&)> show;
    return show;
}

} // namespace

void ShowWith(std::function<bool(const std::string& title, const std::string& address)> show) {
    Shower() = std::move(show);
}

void Open(const std::string& title, const std::string& address) {
    if (Shower() && Shower()(title, address)) return;
    if (Engine::Browser::TryOpen(QString::fromStdString(address))) return;

    MenuController* menus = MenuController::Instance();
    // Without a menu controller there is nowhere to show the message, so the call ends silently.
    if (!menus) return;
    menus->Open(MenuTags::genericPopupMenuTag,
                GenericPopupMenuState{title, LocMan::GetUrlOpenError(address), LocMan::Get("ShopWarningOrError_Ok")});
}

} // namespace Client::WebPages
