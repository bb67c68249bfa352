// What the session asks of the screens and tells them, without knowing them: the screens' answers are connected at
// start-up, by the game's top folder, before the first session begins.
#pragma once

#include <functional>
#include <memory>

#include "logic/vocabulary.h"
#include "sdk/core/events/event.h"

namespace Vantor {
class IVantorClientConnectionDelegate;
class IVantorClientLocalizationDelegate;
struct InAppPurchaseEvent;
} // namespace Vantor

namespace Client {

struct SessionDelegates {
    std::shared_ptr<Vantor::IVantorClientConnectionDelegate> Connection;
    std::shared_ptr<Vantor::IVantorClientLocalizationDelegate> Localization;
};

struct SessionEvents {
    /// Made for each start of the SDK. Required.
    std::function<SessionDelegates()> MakeDelegates;
    /// Whether the player has to sign in again before playing, asked as the state manager wakes.
    std::function<bool()> SignInRequired;

    /// Raised once the model's listeners are set, first of all that a new session does.
    Vantor::Event<> SessionBeginning;
    /// Raised when the session is set up, before analytics hears of it.
    Vantor::Event<> SessionStarted;

    /// The server refused the way the player signs in; raised in every frame until the player answers.
    Vantor::Event<> WrongAuthenticationMethod;
    /// Signing in with the partner account failed.
    Vantor::Event<> SocialLoginFailed;

    // The store's reports about a purchase, raised at the start of the frame that follows the model's report.
    Vantor::Event<const Vantor::InAppPurchaseEvent&> PurchaseValidationFailed;
    Vantor::Event<const Vantor::InAppPurchaseEvent&> PurchaseClaimed;
    Vantor::Event<const Vantor::InAppPurchaseEvent&> DuplicatePurchaseCleared;

    /// Raised in the frame after the model reports that the player's deletion was scheduled, while it still is.
    Vantor::Event<> PlayerScheduledForDeletion;
    /// Raised in the frame after the model asks that a story group be ended for good, if a player is still there.
    Vantor::Event<GameLogic::DCGroupId> DirectorGroupForceCompleted;
};

/// The one set, for the whole run.
SessionEvents& Session();

} // namespace Client
