// Tying an outside sign-in to the player during a session, settling a conflict with another player, and untying it.
#pragma once

#include "sdk/connection/messages/request_messages.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

struct SocialAuthenticateRequest final : VantRequest {
    SocialAuthenticateRequest() = default;
    explicit SocialAuthenticateRequest(Shared<const SocialAuthenticationClaimBase> claim) : Claim(std::move(claim)) {}

    Shared<const SocialAuthenticationClaimBase> Claim;
};
VANT_DECLARE(SocialAuthenticateRequest);

struct SocialAuthenticateResult final : VantResponse {
    SocialAuthenticateResult() = default;
    SocialAuthenticateResult(AuthenticationPlatform platform, Nullable<std::string> platformUserId, bool isSuccess);
    /// Throws `ArgumentException` for an empty player.
    SocialAuthenticateResult(AuthenticationPlatform platform, Nullable<std::string> platformUserId, bool isSuccess,
                             VantSerialized<IPlayerModelBase> conflictingPlayer);

    AuthenticationPlatform Platform = AuthenticationPlatform::DeviceId;
    Nullable<std::string> PlatformUserId;
    bool IsSuccess = false;
    /// The other player to whom the sign-in already belongs; empty without a conflict.
    VantSerialized<IPlayerModelBase> ConflictingPlayer;
};
VANT_DECLARE(SocialAuthenticateResult);

struct SocialAuthenticateResolveConflict final : VantMessage {
    SocialAuthenticateResolveConflict() = default;
    SocialAuthenticateResolveConflict(AuthenticationPlatform platform, bool useOther)
        : Platform(platform), UseOther(useOther) {}

    AuthenticationPlatform Platform = AuthenticationPlatform::DeviceId;
    /// Switch to the other player.
    bool UseOther = false;
};
VANT_DECLARE(SocialAuthenticateResolveConflict);

/// The client must connect again, now as another player.
struct SocialAuthenticateForceReconnect final : VantMessage {
    SocialAuthenticateForceReconnect() = default;
    explicit SocialAuthenticateForceReconnect(EntityId newPlayerId) : NewPlayerId(newPlayerId) {}

    EntityId NewPlayerId;
};
VANT_DECLARE(SocialAuthenticateForceReconnect);

struct SocialAuthenticateDetach final : VantMessage {
    SocialAuthenticateDetach() = default;
    explicit SocialAuthenticateDetach(Nullable<AuthenticationKey> authKey) : AuthKey(std::move(authKey)) {}

    Nullable<AuthenticationKey> AuthKey;
};
VANT_DECLARE(SocialAuthenticateDetach);

} // namespace Vantor
