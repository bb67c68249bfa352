#include "client/account/terms/accept_terms_popup.h"

#include "client/analytics/builders/player_analytics.h"
#include "engine/platform/browser.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void AcceptTermsPopup::PositiveActionDone() {
    if (!AcceptClick()) return;

    Vantor::CLog::Log("[AcceptTermsPopup] Positive Action Done");
    // The state is replaced when the popup opens again, perhaps from inside the action.
    const std::function<void()> action = MenuState().PositiveAction;
    Menus().PopMenuAndShowPrevious();
    if (action) action();
    GenericAnalyticsExtensions::AcceptedToS(Analytics());
}

void AcceptTermsPopup::OpenTerms() const {
    Engine::Browser::Open(QString::fromStdString(_termsAddress));
}

void AcceptTermsPopup::OpenPrivacyPolicy() const {
    Engine::Browser::Open(QString::fromStdString(_privacyAddress));
}

} // namespace Client
