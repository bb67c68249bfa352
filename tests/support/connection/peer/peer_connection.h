// The server's end of one connection: the header and the hellos, the login, then a new or a resumed session.
#pragma once

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/transport/packet_reader.h"
#include "tests/support/connection/peer/peer_listener.h"
#include "tests/support/connection/peer/peer_state.h"

namespace Vantor {

class PeerConnection : public std::enable_shared_from_this<PeerConnection> {
public:
    /// Greets the client.
    PeerConnection(PeerState& peer, std::shared_ptr<PeerSocket> socket);

    void Receive(std::span<const uint8_t> bytes);
    /// As it is: neither counted nor rewritten.
    void Transmit(const VantMessage& message);
    void Cut();

private:
    enum class Phase { AwaitingHello, AwaitingLogin, AwaitingSession, InSession, Ended };

    void SendBytes(std::vector<uint8_t> bytes);
    /// Sends a message that is outside the session's count.
    void Answer(const MessagePtr& message);
    /// The client is left to hang up, since closing with its bytes unread could destroy the answer on its way.
    void Refuse(const MessagePtr& answer);

    void HandleMessage(const MessagePtr& message);
    void HandleLogin(const Handshake::LoginRequest& login);
    void HandleSessionStart(const SessionProtocol::SessionStartRequest& request);
    void HandleSessionResume(const SessionProtocol::SessionResumeRequest& request);
    void HandleSessionMessage(const MessagePtr& message);

    PeerAccount& CreateAccount(std::string deviceId, std::string authToken);

    PeerState& _peer;
    const std::shared_ptr<PeerSocket> _socket;
    PacketReader _reader;
    Phase _phase = Phase::AwaitingHello;
    VantVersionRange _clientLogicVersions;
    PeerAccount* _account = nullptr;
};

} // namespace Vantor
