#include "sdk/connection/messages/social_authentication_messages.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

SocialAuthenticateResult::SocialAuthenticateResult(AuthenticationPlatform platform,
                                                   Nullable<std::string> platformUserId, bool isSuccess)
    : Platform(platform), PlatformUserId(std::move(platformUserId)), IsSuccess(isSuccess) {}

SocialAuthenticateResult::SocialAuthenticateResult(AuthenticationPlatform platform,
                                                   Nullable<std::string> platformUserId, bool isSuccess,
                                                   VantSerialized<IPlayerModelBase> conflictingPlayer)
    : SocialAuthenticateResult(platform, std::move(platformUserId), isSuccess) {
    if (conflictingPlayer.IsEmpty()) {
        throw ArgumentException("Serialized conflicting player cannot be empty", "conflictingPlayer");
    }
    ConflictingPlayer = std::move(conflictingPlayer);
}

VANT_CLASS(SocialAuthenticateRequest, "Vantor.Core.Message",
    Base(VantRequest), TypeCode(1),
    Member(1, Claim));

VANT_CLASS(SocialAuthenticateResult, "Vantor.Core.Message",
    Base(VantResponse), TypeCode(2),
    Member(1, Platform),
    Member(2, PlatformUserId),
    Member(3, IsSuccess),
    Member(4, ConflictingPlayer));

VANT_CLASS(SocialAuthenticateResolveConflict, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(8102), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, Platform),
    Member(2, UseOther));

VANT_CLASS(SocialAuthenticateForceReconnect, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(8103), Attribute(MessageRoute::ToClient()),
    Member(1, NewPlayerId));

VANT_CLASS(SocialAuthenticateDetach, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(8104), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, AuthKey));

} // namespace Vantor
