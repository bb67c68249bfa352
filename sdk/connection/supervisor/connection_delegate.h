// What the connection asks of the game and tells it, and the same for the SDK's runtime. Everything here is called on
// the main thread.
#pragma once

#include <memory>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/offline/offline_options.h"
#include "sdk/connection/supervisor/maintenance_mode_state.h"

namespace Vantor {

class ISharedGameConfig;
class MessageTransport;
class VantorCdnAddress;

class IVantorConnectionDelegate {
public:
    virtual ~IVantorConnectionDelegate() = default;

    // These three are asked once for each attempt, and may give null.
    virtual Shared<const Handshake::ILoginRequestGamePayload> GetLoginPayload() = 0;
    virtual Shared<const SessionProtocol::ISessionStartRequestGamePayload> GetSessionStartRequestPayload() = 0;
    virtual Shared<const SocialAuthenticationClaimBase> GetSocialAuthLoginCredentials() = 0;

    /// Comes before the `SessionStartSuccess` message is dispatched.
    virtual void OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) = 0;
    /// From the connection's constructor.
    virtual void Init() = 0;
    /// Once a frame.
    virtual void Update() = 0;
    virtual void OnHandshakeComplete() = 0;
    virtual std::shared_ptr<MessageTransport> CreateOfflineTransport(const VantorOfflineOptions& options) = 0;
    /// Asked every frame: a login, which another thread sends, carries the latest answer brought up to date.
    virtual LoginDebugDiagnostics GetLoginDebugDiagnostics(bool isSessionResumption) = 0;
    virtual void OnFullProtocolHashMismatch(uint32_t clientProtocolHash, uint32_t serverProtocolHash) = 0;
    /// The game is to send what it has held back, such as the player's latest actions.
    virtual void FlushPendingMessages() = 0;
};

class IVantorConnectionSDKHook {
public:
    virtual ~IVantorConnectionSDKHook() = default;

    virtual void OnCurrentCdnAddressUpdated(const VantorCdnAddress& currentAddress) = 0;
    virtual void OnScheduledMaintenanceModeUpdated(const MaintenanceModeState& maintenanceMode) = 0;
    virtual void OnSessionStarted(const SessionProtocol::SessionStartSuccess& sessionStart) = 0;
    /// The error that is about to end the connection has been reported already.
    virtual void SuppressIncidentReportForNextNetworkError() = 0;
};

} // namespace Vantor
