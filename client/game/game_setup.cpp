/*
 * Wires the game together once, before any session runs: QML types, screen links, the popup list
 * and the session's hooks. The session knows none of the screens; it calls the handlers stored
 * here, which pass each event to the purchase, login, story or menu code. The handlers capture
 * nothing and look up their singletons only when an event fires, so those need not exist during
 * the setup.
 */
#include "client/game/game_setup.h"

#include "client/account/account_openers.h"
#include "client/account/zelvaro_integration.h"
#include "client/app/session/session_events.h"
#include "client/game/game_delegates.h"
#include "client/game/screen_links.h"
#include "client/qml_module.h"
#include "client/shop/iap_manager.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/popup_list.h"
#include "sdk/features/purchases/in_app_purchase_event.h"

namespace Client {
namespace {

// Must run only once per session object: the subscriptions are permanent, and a second round would
// handle each purchase event twice. SetUpGame's guard ensures this.
void ConnectSession(SessionEvents& session) {
    session.MakeDelegates = [] {
        // Both delegates are made anew on each call, so one set's save failure notice is not
        // carried over to the next.
        return SessionDelegates{.Connection = std::make_shared<GameConnectionDelegate>(),
                                .Localization = std::make_shared<GameLocalizationDelegate>()};
    };
    session.SignInRequired = [] { return ZelvaroIntegration::CheckAuthentication(); };

    // The scene that follows makes a director, which ends the player's completed groups again.
    session.SessionBeginning.SubscribePermanently(
        [] { DirectorEventGroups::ResetAllEventGroupsAndTheirEventsToNotStarted(); });
    session.SessionStarted.SubscribePermanently([] { IAPManager::PurchaseManager().OnGameSessionStarted(); });

    session.WrongAuthenticationMethod.SubscribePermanently(
        [] { ZelvaroIntegration::Instance().ShowZelvaroLoginWindow(); });
    session.SocialLoginFailed.SubscribePermanently([] { ZelvaroIntegration::Instance().LoginFailed(); });

    // The three purchase outcomes go to different methods of the same manager, each with the
    // purchase event that tells it which purchase is meant.
    session.PurchaseValidationFailed.SubscribePermanently([](const Vantor::InAppPurchaseEvent& purchase) {
        IAPManager::PurchaseManager().HandlePurchaseValidationFailure(purchase);
    });
    session.PurchaseClaimed.SubscribePermanently([](const Vantor::InAppPurchaseEvent& purchase) {
        IAPManager::PurchaseManager().CompletePendingPurchase(purchase);
    });
    session.DuplicatePurchaseCleared.SubscribePermanently([](const Vantor::InAppPurchaseEvent& purchase) {
        IAPManager::PurchaseManager().ClearDuplicatePendingPurchase(purchase);
    });

    // The menu controller is dereferenced when the event fires, so one must exist by then.
    session.PlayerScheduledForDeletion.SubscribePermanently(
        [] { ShowAccountDeleteScheduledPopup(*MenuController::Instance(), /*fromGameLoading=*/false); });
    session.DirectorGroupForceCompleted.SubscribePermanently([](GameLogic::DCGroupId group) {
        // The group is marked before the director is notified, so that whatever the notice sets
        // off already finds it completed.
        DirectorEventGroups::MarkEventGroupPermanentlyCompleted(group, true);
        Director::NotifyAboutChange();
    });
}

} // namespace

void SetUpGame() {
    static bool done = false;
    // The exchange returns the old value and sets the flag in one step: the first call gets false
    // and goes on, later ones get true and return. As the flag is set before the work, a setup
    // that throws is not repeated by a later call.
    if (std::exchange(done, true)) return;

    RegisterQmlModule();
    LinkScreensToKit();
    // A tag that two lists name fails here, at the start, rather than when its popup is first asked for.
    GamePopups();
    // Comes last, so a failure in the steps above leaves the session without any handlers.
    ConnectSession(Session());
}

} // namespace Client
