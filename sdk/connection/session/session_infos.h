// What a server connection tells its owner about the handshake, each wrapped in a `MessageTransportInfoWrapperMessage`.
#pragma once

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/session_resources.h"
#include "sdk/connection/transport/transport_infos.h"

namespace Vantor {

struct GotServerHello : TransportInfo {
    Handshake::ServerHello ServerHello;
};

/// Not fatal: the handshake goes on.
struct FullProtocolHashMismatchInfo : TransportInfo {
    uint32_t ClientProtocolHash = 0;
    uint32_t ServerProtocolHash = 0;
};

/// The owner is to store these. It has no text form, since it holds the token.
struct LoginCredentialsChangedInfo : TransportInfo {
    enum class ChangeType { PlayerIdChanged = 0, CredentialsCreated = 1 };

    ChangeType Change = ChangeType::PlayerIdChanged;
    Nullable<std::string> DeviceId;
    Nullable<std::string> AuthToken;
    EntityId PlayerId;
};

/// The owner is to fetch what is named and call `RetrySessionStart`.
struct ResourceCorrectionInfo : TransportInfo {
    SessionProtocol::SessionResourceCorrection ResourceCorrection;
};

} // namespace Vantor
