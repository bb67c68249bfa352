/*
 * Registers the messages exchanged before a session exists, checks the client's hello when it is
 * built, and holds the shared instances of two refusals. The login requests form a small
 * hierarchy: an abstract base has the common members, and the device and social logins add their
 * credentials under numbers that the base leaves free. Messages to the server are routed by the
 * Protocol rule, since there is no session or player to route by yet.
 */
#include "sdk/connection/messages/handshake_messages.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// The message has no fields, so one object serves every caller. It is built on the first call,
// exactly once even if threads race for it, and the returned reference stays valid while the
// program runs.
const MessagePtr& Handshake::SocialAuthenticationLoginFailure::Instance() {
    static const MessagePtr instance = MakeShared<SocialAuthenticationLoginFailure>();
    return instance;
}

// Works like the instance above, with an object of its own.
const MessagePtr& Handshake::LoginFailureDueToMaintenanceResponse::Instance() {
    static const MessagePtr instance = MakeShared<LoginFailureDueToMaintenanceResponse>();
    return instance;
}

Handshake::ClientHello::ClientHello(Nullable<std::string> clientVersion, Nullable<std::string> buildNumber,
                                    Nullable<VantVersionRange> supportedLogicVersions, uint32_t fullProtocolHash,
                                    Nullable<std::string> commitId, VantTime timestamp, uint32_t appLaunchId,
                                    uint32_t clientSessionNonce, uint32_t clientSessionConnectionNdx,
                                    ClientPlatform platform, int32_t loginProtocolVersion)
    : ClientVersion(std::move(clientVersion)),
      BuildNumber(std::move(buildNumber)),
      SupportedLogicVersions(std::move(supportedLogicVersions)),
      FullProtocolHash(fullProtocolHash),
      CommitId(std::move(commitId)),
      Timestamp(timestamp),
      AppLaunchId(appLaunchId),
      ClientSessionNonce(clientSessionNonce),
      ClientSessionConnectionNdx(clientSessionConnectionNdx),
      Platform(platform),
      LoginProtocolVersion(loginProtocolVersion) {
    // Tests the member, not the parameter, which the initializer list has already moved from. The
    // check must therefore stay in the body, after the members are set.
    if (!SupportedLogicVersions) throw ArgumentNullException("supportedLogicVersions");
}

VANT_CLASS(Handshake::ServerHello, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(4), Attribute(MessageRoute::ToClient()),
    Member(1, ServerVersion),
    Member(2, BuildNumber),
    Member(3, FullProtocolHash),
    Member(4, CommitId));

// A hello being read is made by the default constructor, so the null check does not apply to it
// and SupportedLogicVersions can be null on the receiving side.
VANT_CLASS(Handshake::ClientHello, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(5), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, ClientVersion),
    Member(2, BuildNumber),
    Member(3, SupportedLogicVersions),
    Member(4, FullProtocolHash),
    Member(5, CommitId),
    Member(6, Timestamp),
    Member(7, AppLaunchId),
    Member(8, ClientSessionNonce),
    Member(9, ClientSessionConnectionNdx),
    Member(10, Platform),
    Member(11, LoginProtocolVersion));

VANT_CLASS(Handshake::ClientAbandon, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(6), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(1, ConnectionStartedAt),
    Member(2, ConnectionAbandonedAt),
    Member(3, AbandonedCompletedAt),
    Member(4, Source));

VANT_ABSTRACT(Handshake::ILoginRequestGamePayload, "Vantor.Core.Message");

// Has no type code, because the class is abstract and only its derived requests are sent. Number 2
// is skipped here since DeviceLoginRequest uses it for AuthToken; a new base member must not take
// it, nor 100, which belongs to Claim.
VANT_ABSTRACT(Handshake::LoginRequest, "Vantor.Core.Message",
    Base(VantMessage),
    Member(1, DeviceId),
    Member(3, PlayerId),
    Member(4, IsBot),
    Member(5, DebugDiagnostics),
    Member(6, GamePayload));

// AuthToken is marked Hide here and again in LoginResponse; the mark belongs to each table entry,
// so a change to one does not reach the other.
VANT_CLASS(Handshake::DeviceLoginRequest, "Vantor.Core.Message",
    Base(Handshake::LoginRequest), TypeCode(7), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(2, AuthToken, Hide));

// Claim starts at 100, far above the base's highest number, 6, so the base can grow without a
// clash.
VANT_CLASS(Handshake::SocialAuthenticationLoginRequest, "Vantor.Core.Message",
    Base(Handshake::LoginRequest), TypeCode(31), Attribute(MessageRoute::ToServer(MessageRoutingRule::Protocol)),
    Member(100, Claim));

// Travels only inside LoginResponse, so it needs no type code. Left at its default of 0, the
// percentage asks for no unasked uploads.
VANT_STRUCT(Handshake::ConnectionOptions, "Vantor.Core.Message",
    Member(1, PushUploadPercentageSessionStartFailedIncidentReport));

// Numbers are local to a class and its bases: PlayerId is 1 and DeviceId 2 here, but 3 and 1 in
// LoginRequest.
VANT_CLASS(Handshake::LoginResponse, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(8), Attribute(MessageRoute::ToClient()),
    Member(1, PlayerId),
    Member(2, DeviceId),
    Member(3, AuthToken, Hide),
    Member(4, Options));

VANT_CLASS(Handshake::LogicVersionMismatch, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(13), Attribute(MessageRoute::ToClient()),
    Member(1, ServerAcceptedLogicVersions));

VANT_CLASS(Handshake::RedirectToServer, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(14), Attribute(MessageRoute::ToClient()),
    Member(1, RedirectToEndpoint));

// With no members, the type code alone tells the client why the login failed. The same holds for
// the maintenance refusal below.
VANT_CLASS(Handshake::SocialAuthenticationLoginFailure, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(32), Attribute(MessageRoute::ToClient()));

VANT_CLASS(Handshake::LoginFailureDueToMaintenanceResponse, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(88), Attribute(MessageRoute::ToClient()));

} // namespace Vantor
