// Hands a sign-in claim to the game server, which checks it with the provider and ties the outside account to the
// player, or reports the player that the account belongs to already.
#pragma once

#include "engine/app/service.h"
#include "sdk/core/pointers.h"
#include "sdk/model/player/authentication.h"

namespace Vantor {
struct SocialAuthenticationClaimBase;
}

namespace Client {

class SocialAuthManager {
public:
    static SocialAuthManager& Instance() { return Engine::Service<SocialAuthManager>(); }

    /// Returns at once; the server's answer goes to the session's sign-in handling. A failed request is only logged.
    /// Throws `ArgumentNullException` for a null claim.
    void StartValidation(Vantor::Shared<const Vantor::SocialAuthenticationClaimBase> claim);
    void ResolveConflict(Vantor::AuthenticationPlatform platform, bool useOther);
};

} // namespace Client
