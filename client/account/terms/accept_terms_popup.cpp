/*
 * Accepting closes the popup, runs the action from the menu state and then records the acceptance
 * in analytics; the two links hand their translated title and address to WebPages.
 */
#include "client/account/terms/accept_terms_popup.h"

#include "client/account/web_pages.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/ui/texts/loc_man.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void AcceptTermsPopup::PositiveActionDone() {
    if (!AcceptClick()) return;

    Vantor::CLog::Log("[AcceptTermsPopup] Positive Action Done");
    // The state is replaced when the popup opens again, perhaps from inside the action.
    const std::function<void()> action = MenuState().PositiveAction;
    Menus().PopMenuAndShowPrevious();
    // An empty action is skipped, yet the popup has closed and the acceptance is still recorded.
    if (action) action();
    GenericAnalyticsExtensions::AcceptedToS(Analytics());
}

void AcceptTermsPopup::OpenTerms() const {
    WebPages::Open(LocMan::Get("Terms_Link_Terms"), _termsAddress);
}

void AcceptTermsPopup::OpenPrivacyPolicy() const {
    WebPages::Open(LocMan::Get("Terms_Link_Privacy"), _privacyAddress);
}

} // namespace Client
