// The phone's ways of proving who a player is to an outside account: Apple's sign-in, the Android activity that signs
// in with Google, and the Facebook SDK. Each hands back an identity token that the game server checks with the
// provider; none of them decides anything itself. Every answer comes on the main thread, on a later frame than the
// call that asked for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::SignIn {

struct AppleSignInResult {
    std::string UserId;
    std::string IdentityToken;
    /// Empty unless the sign-in failed or was cancelled.
    std::string Error;
};

class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    virtual void Login(std::function<void(const AppleSignInResult&)> onLogin) = 0;
};

/// The activity answers a success with the user id, a tab character and the id token.
class IGoogleSignInActivity {
public:
    virtual ~IGoogleSignInActivity() = default;

    virtual void Start(std::function<void(const std::string&)> onSuccess,
                       std::function<void(const std::string&)> onFailure) = 0;
};

struct FacebookAccessToken {
    std::string UserId;
    std::string TokenString;
};

struct FacebookLoginResult {
    /// Absent when nobody logged in: the user cancelled, or the log-in failed.
    std::optional<FacebookAccessToken> AccessToken;
    std::string Error;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitialized` is called once the SDK has started or has failed to, which `IsInitialized` then tells.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    /// Counts the start of the app.
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const FacebookLoginResult&)> onResult) = 0;
    /// Of the user who logged in last, while the log-in lasts.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

// The platform's, one of each for the application.
IAppleSignIn& AppleSignIn();
IGoogleSignInActivity& GoogleSignInActivity();
IFacebookSdk& FacebookSdk();

} // namespace Engine::SignIn
