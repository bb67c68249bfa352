// The game's hold on the Facebook SDK: it starts the SDK, and logs in with the public profile alone.
#pragma once

#include <functional>
#include <string>

#include "engine/app/service.h"

namespace Client {

class FacebookLoginManager {
public:
    static FacebookLoginManager& Instance() { return Engine::Service<FacebookLoginManager>(); }
    FacebookLoginManager();

    using Success = std::function<void(const std::string& userId, const std::string& accessToken)>;
    using Failure = std::function<void(const std::string& error)>;
    using Unavailable = std::function<void()>;

    /// A log-in that ends with nobody logged in counts as cancelled, with the text of "Login_Cancelled", unless the SDK
    /// never started, as on a device that has none: then the sign-in is not available, which is no failure to try
    /// again.
    void StartLogin(Success onSuccess, Failure onFailure, Unavailable onUnavailable);
    /// Whether this device can sign in with Facebook: its SDK has started, which a device without one never does.
    bool IsAvailable() const;

private:
    Success _onSuccess;
    Failure _onFailure;
    Unavailable _onUnavailable;
};

/// The maker's Android activity for Google: it answers with the user id and the id token, separated by a tab.
class GoogleSignInManager {
public:
    static GoogleSignInManager& Instance() { return Engine::Service<GoogleSignInManager>(); }

    using Callback = std::function<void(const std::string& text)>;

    void DoProperGoogleSignIn(Callback onSuccess, Callback onFailure);
    // The activity's answers.
    void GoogleSignInSuccess(const std::string& text) const;
    void GoogleSignInFailure(const std::string& text) const;

    static constexpr const char* ActivityClass = "com.qzdialogs.signinwithgoogle.GoogleSignInActivity";

private:
    Callback _onSuccess;
    Callback _onFailure;
};

} // namespace Client
