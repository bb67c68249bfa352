/*
 * Starts the Facebook and Google sign-ins and passes their outcomes to callbacks supplied by the
 * caller. Both managers keep one set of callbacks in their fields, and the lambdas that wait for
 * an answer capture just `this`, so an outcome goes to whatever the fields hold when it arrives. A
 * second start before the first has answered therefore replaces the first one's callbacks.
 */
#include "client/account/sign_in/facebook_login_manager.h"

#include "client/ui/texts/loc_man.h"
#include "engine/platform/social_sign_in.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine::SignIn;
using Vantor::CLog;

FacebookLoginManager::FacebookLoginManager() {
    IFacebookSdk& sdk = FacebookSdk();
    // The SDK may be running already when this object is built. Activation is then done here,
    // because the Init callback that does it otherwise is not reached on this path.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init(
        [] {
            if (FacebookSdk().IsInitialized()) {
                FacebookSdk().ActivateApp();
            } else {
                CLog::Log("Failed to Initialize the Facebook SDK");
            }
        },
        [](bool) {});
}

void FacebookLoginManager::StartLogin(Success onSuccess, Failure onFailure, Unavailable onUnavailable) {
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _onUnavailable = std::move(onUnavailable);
    FacebookSdk().LogInWithReadPermissions({"public_profile"}, [this](const FacebookLoginResult& result) {
        if (!result.AccessToken) {
            // An SDK that never started, as on a device that has none, logs nobody in: that is no cancellation, and
            // the player hears that this device cannot sign in with it.
            if (!FacebookSdk().IsInitialized()) {
                CLog::Log("Facebook login is not available: the SDK has not started");
                if (_onUnavailable) _onUnavailable();
                return;
            }
            CLog::Log("User cancelled login");
            // Calling an empty std::function throws std::bad_function_call, so the callbacks are
            // tested before they are called and a caller may leave one out.
            if (_onFailure) _onFailure(LocMan::Get("Login_Cancelled"));
            return;
        }
        if (_onSuccess) _onSuccess(result.AccessToken->UserId, result.AccessToken->TokenString);
    });
}

bool FacebookLoginManager::IsAvailable() const {
    return FacebookSdk().IsInitialized();
}

void GoogleSignInManager::DoProperGoogleSignIn(Callback onSuccess, Callback onFailure) {
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    GoogleSignInActivity().Start([this](const std::string& text) { GoogleSignInSuccess(text); },
                                 [this](const std::string& text) { GoogleSignInFailure(text); });
}

void GoogleSignInManager::GoogleSignInSuccess(const std::string& text) const {
    if (_onSuccess) _onSuccess(text);
}

void GoogleSignInManager::GoogleSignInFailure(const std::string& text) const {
    if (_onFailure) _onFailure(text);
}

} // namespace Client
