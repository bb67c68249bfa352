// The desktop's stand-ins for the three sign-ins. A desktop has none of them, so unless they are made available, as a
// test makes them, each sign-in fails, saying that it is not available, and Facebook's SDK never starts. Made
// available, each signs in one user of this machine, whose id it derives from the machine, and hands out a fresh random
// token for each sign-in. It answers on a later frame, and can be told to fail or to be cancelled, and which user signs
// in next.
#pragma once

#include "engine/platform/later.h"
#include "engine/platform/social_sign_in.h"

namespace Engine::SignIn {

enum class Provider { Apple, Google, Facebook };

class DesktopSignIn final : public IAppleSignIn, public IGoogleSignInActivity, public IFacebookSdk {
public:
    DesktopSignIn();

    void Login(std::function<void(const AppleSignInResult&)> onLogin) override;
    void Start(std::function<void(const std::string&)> onSuccess,
               std::function<void(const std::string&)> onFailure) override;

    bool IsInitialized() const override { return _facebookInitialized; }
    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override { ++_numActivations; }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> onResult) override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _facebookToken; }

    // What it is told, as a developer or a test would tell it.
    /// Lets the sign-ins sign in; Facebook's SDK starts only when it is available by then.
    void SetAvailable(bool available) { _available = available; }
    bool IsAvailable() const { return _available; }
    ToldOutcomes& Outcomes(Provider provider) { return _outcomes[static_cast<int>(provider)]; }
    /// The user who signs in with the provider from now on.
    void SetUserId(Provider provider, std::string userId) { _userIds[static_cast<int>(provider)] = std::move(userId); }
    const std::string& UserId(Provider provider) const { return _userIds[static_cast<int>(provider)]; }
    /// Facebook's start fails, and so every log-in after it.
    void SetFailFacebookInit(bool fail) { _failFacebookInit = fail; }

    int NumSignInsStarted() const { return _numStarted; }
    int NumActivations() const { return _numActivations; }
    /// Those that the last Facebook log-in asked for.
    const std::vector<std::string>& RequestedPermissions() const { return _permissions; }

    static constexpr const char* CancelledError = "The user cancelled the sign-in";
    static constexpr const char* FailedError = "The sign-in service could not be reached";
    static constexpr const char* UnavailableError = "This device has no such sign-in";

private:
    /// None when the sign-ins are not available.
    std::optional<ServiceOutcome> Begin(Provider provider);

    static constexpr int NumProviders = 3;
    ToldOutcomes _outcomes[NumProviders];
    std::string _userIds[NumProviders];
    bool _available = false;
    bool _facebookInitialized = false;
    bool _failFacebookInit = false;
    std::optional<FacebookAccessToken> _facebookToken;
    std::vector<std::string> _permissions;
    int _numStarted = 0;
    int _numActivations = 0;
    LaterFrames _later;
};

} // namespace Engine::SignIn
