// All that a test peer knows, and the script by which it misbehaves. A test reaches it through `TestPeer::With`.
#pragma once

#include <deque>
#include <functional>

#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/session/session_util.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/model/player/authentication.h"
#include "tests/support/connection/peer/peer_player.h"

namespace Vantor {

class PeerConnection;

/// As constructed, the peer behaves.
struct PeerScript {
    // In the protocol header.
    ProtocolStatus Status = ProtocolStatus::ClusterRunning;
    uint8_t WireProtocolVersion = WireProtocol::WireProtocolVersion;

    /// Accepts connections and reads, and sends not a byte.
    bool IsSilent = false;
    /// Refuses logins with this: a redirect, say, or the notice of maintenance.
    MessagePtr LoginRefusal;
    /// In place of the game's.
    std::optional<VantVersionRange> AcceptedLogicVersions;
    std::optional<SessionProtocol::SessionStartFailure::ReasonCode> SessionRefusal;
    bool AcceptsAnyProposal = false;
    /// Is given each message that is about to go out, and returns what is to go instead; null for nothing.
    std::function<MessagePtr(const MessagePtr&)> Rewrite;

    // These count down over all connections. The one that uses a count up is cut at that byte, and the count is unset.
    std::optional<size_t> CutAfterBytesReceived;
    std::optional<size_t> CutAfterBytesSent;

    int32_t IncidentPushPercentage = 100;
    /// A sign-in claim with this token is refused as unproven.
    std::string RefusedSocialToken = "refused";
};

/// An outside account that belongs to the player of `Account`, an index into the peer's accounts.
struct PeerSocialAccount {
    AuthenticationKey Key;
    std::size_t Account = 0;
};

/// An outside account was claimed that another player has; the client is to choose.
struct PeerPendingConflict {
    AuthenticationKey Key;
    std::size_t Account = 0;
};

struct PeerAccount {
    std::string DeviceId;
    std::string AuthToken;
    PeerPlayer Player;

    /// It outlives its connection, and waits to be resumed for as long as the peer runs.
    std::optional<SessionParticipantState> Session;
    std::weak_ptr<PeerConnection> Connection;
    std::optional<PeerPendingConflict> PendingConflict;
};

struct PeerState {
    const PeerGame Game;
    const LogChannel Log;
    const bool KeepsReceived;
    const Shared<const ISharedGameConfig> Config = Game.ImportConfig();

    PeerScript Script;
    /// In the order of their first logins.
    std::deque<PeerAccount> Accounts;

    std::vector<PeerSocialAccount> SocialAccounts;

    /// From all connections, in the order of arrival.
    std::vector<MessagePtr> Received;
    /// Why the peer has dropped connections: each is a fault of the client.
    std::vector<std::string> Violations;
    int NumCuts = 0;
    int NumResumptions = 0;

    template <class Message>
    std::vector<Shared<const Message>> ReceivedOf() const {
        std::vector<Shared<const Message>> messages;
        for (const MessagePtr& message : Received) {
            if (message.As<Message>()) messages.push_back(message.ShareAs<Message>());
        }
        return messages;
    }

    /// A player of no device, who has the outside account already; `change` makes the player what the test needs.
    PeerAccount& AddPlayerWithSocialAccount(AuthenticationKey key,
                                            const std::function<void(IPlayerModelBase&)>& change);

    /// Sends a message of the account's session, now or when the session is resumed.
    void Send(PeerAccount& account, const MessagePtr& message);
    /// Ends the session, and tells the client if it is connected.
    void Terminate(PeerAccount& account, Shared<const SessionForceTerminateReason> reason);
    /// Drops the connection, and keeps the session.
    void Cut(PeerAccount& account);

    MessagePtr Rewritten(const MessagePtr& message) const { return Script.Rewrite ? Script.Rewrite(message) : message; }
};

} // namespace Vantor
