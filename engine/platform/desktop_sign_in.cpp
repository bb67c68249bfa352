/*
 * Serves three sign-in interfaces from one object, so they share its availability and its count of
 * sign-ins. Begin settles the outcome at the moment of the call, while the answer is built later
 * in _later, with the user id as it is by then. Facebook needs one step more: Init must have
 * succeeded before LogInWithReadPermissions draws an outcome.
 */
#include "engine/platform/desktop_sign_in.h"

#include <QUuid>

#include "engine/app/service.h"
#include "engine/platform/device.h"

namespace Engine::SignIn {
namespace {

std::string NewToken() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace

IAppleSignIn& AppleSignIn() {
    return Service<DesktopSignIn>();
}

IGoogleSignInActivity& GoogleSignInActivity() {
    return Service<DesktopSignIn>();
}

IFacebookSdk& FacebookSdk() {
    return Service<DesktopSignIn>();
}

DesktopSignIn::DesktopSignIn() {
    // With a machine id of m1, Apple's user is apple.m1 by default, so the same machine signs in
    // as the same user until SetUserId changes it.
    const std::string& machine = Device::Current().UniqueId;
    _userIds[static_cast<int>(Provider::Apple)] = "apple." + machine;
    _userIds[static_cast<int>(Provider::Google)] = "google." + machine;
    _userIds[static_cast<int>(Provider::Facebook)] = "facebook." + machine;
}

std::optional<ServiceOutcome> DesktopSignIn::Begin(Provider provider) {
    ++_numStarted;
    // An unavailable sign-in is counted but takes no told outcome, which stays for a later one.
    if (!_available) return std::nullopt;
    return Outcomes(provider).Take();
}

void DesktopSignIn::Login(std::function<void(const AppleSignInResult&)> onLogin) {
    const std::optional<ServiceOutcome> outcome = Begin(Provider::Apple);
    _later.Add([this, outcome, onLogin = std::move(onLogin)] {
        if (!outcome) return onLogin({.Error = UnavailableError});
        switch (*outcome) {
            case ServiceOutcome::Succeed: return onLogin({UserId(Provider::Apple), NewToken(), {}});
            case ServiceOutcome::Fail: return onLogin({.Error = FailedError});
            case ServiceOutcome::Cancel: return onLogin({.Error = CancelledError});
        }
    });
}

void DesktopSignIn::Start(std::function<void(const std::string&)> onSuccess,
                          std::function<void(const std::string&)> onFailure) {
    const std::optional<ServiceOutcome> outcome = Begin(Provider::Google);
    _later.Add([this, outcome, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (!outcome) return onFailure(UnavailableError);
        switch (*outcome) {
            // The id and the token travel in one string, parted by a tab.
            case ServiceOutcome::Succeed: return onSuccess(UserId(Provider::Google) + '\t' + NewToken());
            case ServiceOutcome::Fail: return onFailure(FailedError);
            case ServiceOutcome::Cancel: return onFailure(CancelledError);
        }
    });
}

void DesktopSignIn::Init(std::function<void()> onInitialized, std::function<void(bool)>) {
    _later.Add([this, onInitialized = std::move(onInitialized)] {
        // Availability is read when this step runs, not at Init. onInitialized is called on
        // failure too, so the caller must ask IsInitialized whether the SDK started.
        _facebookInitialized = _available && !_failFacebookInit;
        if (onInitialized) onInitialized();
    });
}

void DesktopSignIn::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(const FacebookLoginResult&)> onResult) {
    _permissions = std::move(permissions);
    // The SDK logs nobody in before it has started.
    const std::optional<ServiceOutcome> outcome =
        _facebookInitialized ? Begin(Provider::Facebook) : std::optional(ServiceOutcome::Fail);
    _later.Add([this, outcome, onResult = std::move(onResult)] {
        // The old token goes first, so a failed or cancelled log-in leaves nobody logged in. A
        // cancelled one has an empty error, a failed one has FailedError.
        _facebookToken.reset();
        if (outcome == ServiceOutcome::Succeed)
            _facebookToken = FacebookAccessToken{UserId(Provider::Facebook), NewToken()};
        onResult({_facebookToken, outcome == ServiceOutcome::Fail ? FailedError : ""});
    });
}

} // namespace Engine::SignIn
