// The messages of a connection before it has a session: the two hellos, the login and the ways to refuse it.
#pragma once

#include "sdk/connection/messages/login_debug_diagnostics.h"
#include "sdk/connection/messages/server_endpoint.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/core/version_range.h"
#include "sdk/model/message.h"
#include "sdk/model/player/session_facts.h"

namespace Vantor {

namespace Handshake {

struct ServerHello final : VantMessage {
    ServerHello() = default;
    ServerHello(Nullable<std::string> serverVersion, Nullable<std::string> buildNumber, uint32_t fullProtocolHash,
                Nullable<std::string> commitId)
        : ServerVersion(std::move(serverVersion)),
          BuildNumber(std::move(buildNumber)),
          FullProtocolHash(fullProtocolHash),
          CommitId(std::move(commitId)) {}

    Nullable<std::string> ServerVersion;
    Nullable<std::string> BuildNumber;
    uint32_t FullProtocolHash = 0;
    /// Empty or "undefined" when the server does not know it.
    Nullable<std::string> CommitId;
};

/// The first message of every connection.
struct ClientHello final : VantMessage {
    /// For reading only: a hello that the client sends always names the logic versions that it speaks.
    ClientHello() = default;
    /// A null `supportedLogicVersions` throws ArgumentNullException.
    ClientHello(Nullable<std::string> clientVersion, Nullable<std::string> buildNumber,
                Nullable<VantVersionRange> supportedLogicVersions, uint32_t fullProtocolHash,
                Nullable<std::string> commitId, VantTime timestamp, uint32_t appLaunchId, uint32_t clientSessionNonce,
                uint32_t clientSessionConnectionNdx, ClientPlatform platform, int32_t loginProtocolVersion);

    Nullable<std::string> ClientVersion;
    Nullable<std::string> BuildNumber;
    Nullable<VantVersionRange> SupportedLogicVersions;
    uint32_t FullProtocolHash = 0;
    Nullable<std::string> CommitId;
    VantTime Timestamp;
    uint32_t AppLaunchId = 0;
    uint32_t ClientSessionNonce = 0;
    uint32_t ClientSessionConnectionNdx = 0;
    ClientPlatform Platform = ClientPlatform::Unknown;
    int32_t LoginProtocolVersion = 0;
};

/// Sent in place of the hello on a connection that is no longer wanted.
struct ClientAbandon final : VantMessage {
    VANT_NESTED_ENUM(AbandonSource, PrimaryConnection = 0, NetworkProbe = 1);

    ClientAbandon() = default;
    ClientAbandon(VantTime connectionStartedAt, VantTime connectionAbandonedAt, VantTime abandonedCompletedAt,
                  AbandonSource source)
        : ConnectionStartedAt(connectionStartedAt),
          ConnectionAbandonedAt(connectionAbandonedAt),
          AbandonedCompletedAt(abandonedCompletedAt),
          Source(source) {}

    VantTime ConnectionStartedAt;
    VantTime ConnectionAbandonedAt;
    VantTime AbandonedCompletedAt;
    AbandonSource Source = AbandonSource::PrimaryConnection;
};

/// What a game may add to its login.
struct ILoginRequestGamePayload {
    virtual ~ILoginRequestGamePayload() = default;
};

struct LoginRequest : VantMessage {
    Nullable<std::string> DeviceId;
    EntityId PlayerId;
    bool IsBot = false;
    Nullable<LoginDebugDiagnostics> DebugDiagnostics;
    Shared<const ILoginRequestGamePayload> GamePayload;

    virtual bool IsCreateAccountRequest() const = 0;
};

struct DeviceLoginRequest final : LoginRequest {
    Nullable<std::string> AuthToken;

    /// A device without credentials asks for an account.
    bool IsCreateAccountRequest() const override { return DeviceId.OrEmpty().empty(); }
};

struct SocialAuthenticationLoginRequest final : LoginRequest {
    Shared<const SocialAuthenticationClaimBase> Claim;

    bool IsCreateAccountRequest() const override { return false; }
};

struct ConnectionOptions {
    /// How many in a hundred of these reports the client should upload unasked.
    int32_t PushUploadPercentageSessionStartFailedIncidentReport = 0;
};

/// The device id and the token are set only when the server has just created them.
struct LoginResponse final : VantMessage {
    LoginResponse() = default;
    LoginResponse(EntityId playerId, Nullable<std::string> deviceId, Nullable<std::string> authToken,
                  ConnectionOptions options)
        : PlayerId(playerId), DeviceId(std::move(deviceId)), AuthToken(std::move(authToken)), Options(options) {}

    /// May differ from the one that the client asked for.
    EntityId PlayerId;
    Nullable<std::string> DeviceId;
    Nullable<std::string> AuthToken;
    ConnectionOptions Options;
};

struct LogicVersionMismatch final : VantMessage {
    LogicVersionMismatch() = default;
    explicit LogicVersionMismatch(Nullable<VantVersionRange> serverAcceptedLogicVersions)
        : ServerAcceptedLogicVersions(serverAcceptedLogicVersions) {}

    Nullable<VantVersionRange> ServerAcceptedLogicVersions;
};

struct RedirectToServer final : VantMessage {
    RedirectToServer() = default;
    explicit RedirectToServer(Nullable<ServerEndpoint> redirectToEndpoint)
        : RedirectToEndpoint(std::move(redirectToEndpoint)) {}

    Nullable<ServerEndpoint> RedirectToEndpoint;
};

struct SocialAuthenticationLoginFailure final : VantMessage {
    static const MessagePtr& Instance();
};

struct LoginFailureDueToMaintenanceResponse final : VantMessage {
    static const MessagePtr& Instance();
};

} // namespace Handshake

VANT_DECLARE(Handshake::ServerHello);
VANT_DECLARE(Handshake::ClientHello);
VANT_DECLARE(Handshake::ClientAbandon);
VANT_DECLARE(Handshake::ILoginRequestGamePayload);
VANT_DECLARE(Handshake::LoginRequest);
VANT_DECLARE(Handshake::DeviceLoginRequest);
VANT_DECLARE(Handshake::SocialAuthenticationLoginRequest);
VANT_DECLARE(Handshake::ConnectionOptions);
VANT_DECLARE(Handshake::LoginResponse);
VANT_DECLARE(Handshake::LogicVersionMismatch);
VANT_DECLARE(Handshake::RedirectToServer);
VANT_DECLARE(Handshake::SocialAuthenticationLoginFailure);
VANT_DECLARE(Handshake::LoginFailureDueToMaintenanceResponse);

} // namespace Vantor
