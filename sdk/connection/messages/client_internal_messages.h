// What the server connection puts among the received messages to tell of itself. None of these leaves the process.
#pragma once

#include "sdk/connection/transport/transport_infos.h"
#include "sdk/connection/transport/wire_packet.h"
#include "sdk/model/message.h"

namespace Vantor {

struct ConnectedToServer final : VantMessage {
    ConnectedToServer() = default;
    ConnectedToServer(Nullable<std::string> chosenHostname, bool isIPv4, Nullable<std::string> tlsPeerDescription)
        : ChosenHostname(std::move(chosenHostname)),
          IsIPv4(isIPv4),
          TlsPeerDescription(std::move(tlsPeerDescription)) {}

    Nullable<std::string> ChosenHostname;
    bool IsIPv4 = false;
    Nullable<std::string> TlsPeerDescription;
};
VANT_DECLARE(ConnectedToServer);

struct DisconnectedFromServer final : VantMessage {};
VANT_DECLARE(DisconnectedFromServer);

/// The server's protocol header refused the connection.
struct ConnectionHandshakeFailure final : VantMessage {
    ConnectionHandshakeFailure() = default;
    explicit ConnectionHandshakeFailure(Vantor::ProtocolStatus protocolStatus) : ProtocolStatus(protocolStatus) {}

    Vantor::ProtocolStatus ProtocolStatus = Vantor::ProtocolStatus::Pending;
};
VANT_DECLARE(ConnectionHandshakeFailure);

struct MessageTransportInfoWrapperMessage final : VantMessage {
    MessageTransportInfoWrapperMessage() = default;
    explicit MessageTransportInfoWrapperMessage(TransportInfoPtr info) : Info(std::move(info)) {}

    /// Not serialized.
    TransportInfoPtr Info;
};
VANT_DECLARE(MessageTransportInfoWrapperMessage);

} // namespace Vantor
