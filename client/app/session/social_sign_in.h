// What follows the server's answer to a sign-in with an outside account.
#pragma once

#include <functional>

#include "engine/app/service.h"
#include "sdk/core/events/event.h"

namespace Vantor {
struct SocialAuthenticateResult;
}

namespace Client {

/// The outside account belongs to another player, and only one of the two can go on.
struct SocialAuthConflict {
    int32_t LocalLevel = 0;
    int32_t RemoteLevel = 0;
    /// Tells the server which it is.
    std::function<void(bool useRemote)> Resolve;
};

class SocialSignIn {
public:
    static SocialSignIn& Instance() { return Engine::Service<SocialSignIn>(); }

    /// Needs a session.
    void OnSocialAuthenticateResult(const Vantor::SocialAuthenticateResult& result) const;

    /// The player must choose. One who is still on the first level is not asked.
    Vantor::Event<const SocialAuthConflict&> ConflictFound;

private:
    void HandleConflict(const Vantor::SocialAuthenticateResult& result) const;
};

} // namespace Client
