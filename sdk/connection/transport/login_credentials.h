// What a connection logs in with, put together from the stored device credentials.
#pragma once

#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/core/ids/entity_id.h"

namespace Vantor {

/// Has no text form on purpose: the token must never be logged or shown.
struct LoginCredentials {
    Nullable<std::string> DeviceId;
    Nullable<std::string> AuthToken;
    EntityId PlayerId;
    bool IsBot = false;
    /// When set, the login uses it instead of the token.
    Shared<const SocialAuthenticationClaimBase> SocialAuthClaim;
};

} // namespace Vantor
