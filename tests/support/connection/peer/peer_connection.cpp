/*
 * Plays the server's side of the protocol on one socket as a state machine. Received bytes become
 * packets, and message packets go through `HandleMessage` to the handler of the current phase,
 * which answers and moves the phase on. The script in the shared peer state can silence, cut,
 * refuse or rewrite along the way. Accounts live in that shared state and not in the connection,
 * which is how a session can be resumed over a new one.
 */
#include "tests/support/connection/peer/peer_connection.h"

#include "sdk/core/random/entropy_source.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_registry.h"
#include "tests/support/connection/peer/peer_social.h"

namespace Vantor {
namespace {

using namespace SessionProtocol;

/// Shortens `size` to what the countdown allows. Returns whether the countdown has run out.
bool CountDown(std::optional<size_t>& remaining, size_t& size) {
    // Without a countdown there is no limit.
    if (!remaining) return false;
    // With 10 remaining, a size of 4 passes whole and leaves 6. A following size of 9 is shortened
    // to 6 and the countdown is cleared, so it reports running out once and later calls are
    // unlimited.
    size = std::min(size, *remaining);
    *remaining -= size;
    if (*remaining == 0) remaining.reset();
    return !remaining;
}

std::string RandomText(std::string_view prefix) {
    return Format("{0}-{1:x16}", prefix, EntropySource::Current().NextUInt64());
}

// The reference points into `message` and is valid only as long as that is. A wrong type throws,
// which `Receive` turns into a recorded violation and a cut.
template <class Message>
const Message& Expect(const MessagePtr& message) {
    if (const auto* expected = message.As<Message>()) return *expected;
    throw InvalidDataException(Format("Expected {0}, got {1}", TypeOf<Message>().Name, DynamicTypeOf(*message).Name));
}

} // namespace

// The header and the hello go out before anything is read, and they already count toward the
// script's limit on sent bytes.
PeerConnection::PeerConnection(PeerState& peer, std::shared_ptr<PeerSocket> socket)
    : _peer(peer), _socket(std::move(socket)) {
    auto header = WireProtocol::EncodeProtocolHeader(peer.Script.Status, peer.Game.Options.GameMagic);
    // Patched after encoding, so that the script can announce a version other than the encoder's
    // own.
    header[WireProtocol::VersionOffset] = peer.Script.WireProtocolVersion;
    SendBytes({header.begin(), header.end()});
    Answer(MakeShared<Handshake::ServerHello>("test-peer", "1",
                                              VantSerializerTypeRegistry::Instance().FullProtocolHash(), nullptr));
}

void PeerConnection::Receive(std::span<const uint8_t> bytes) {
    size_t size = bytes.size();
    const bool isCut = CountDown(_peer.Script.CutAfterBytesReceived, size);
    try {
        // Bytes within the limit are still handled in full; the scripted cut comes after them.
        _reader.Append(bytes.first(size));
        while (const std::optional<WirePacket> packet = _reader.TryReadPacket()) {
            if (packet->Type == WirePacketType::Message) HandleMessage(WireProtocol::DecodeMessage(packet->Payload));
            // Pings are answered in every phase, since they do not pass through `HandleMessage`.
            if (packet->Type == WirePacketType::Ping) {
                SendBytes(WireProtocol::EncodePacket(WirePacketType::PingResponse, packet->Payload));
            }
        }
    } catch (const std::exception& error) {
        _peer.Violations.push_back(DescribeException(error));
        _peer.Log.Warning("Dropping a connection: {Error}", _peer.Violations.back());
        Cut();
    }
    // Reached after a violation too, so a scripted cut is counted either way.
    if (isCut) {
        ++_peer.NumCuts;
        Cut();
    }
}

void PeerConnection::SendBytes(std::vector<uint8_t> bytes) {
    // Returns before the countdown, so bytes that are held back do not use it up.
    if (_peer.Script.IsSilent) return;

    size_t size = bytes.size();
    const bool isCut = CountDown(_peer.Script.CutAfterBytesSent, size);
    // With 100 bytes left and 150 to send, the socket is given the first 100 and is then closed,
    // which can end the stream in the middle of a packet.
    bytes.resize(size);
    _socket->Send(std::move(bytes));
    if (isCut) {
        ++_peer.NumCuts;
        Cut();
    }
}

void PeerConnection::Transmit(const VantMessage& message) {
    SendBytes(WireProtocol::EncodeMessage(message));
}

void PeerConnection::Answer(const MessagePtr& message) {
    // A null from `Rewritten` means that nothing is sent.
    if (const MessagePtr rewritten = _peer.Rewritten(message)) Transmit(*rewritten);
}

void PeerConnection::Refuse(const MessagePtr& answer) {
    Answer(answer);
    _phase = Phase::Ended;
}

void PeerConnection::Cut() {
    // A send can cut the connection in the middle of the loop in `Receive`. The ended phase keeps
    // the messages that remain from being acted on.
    _phase = Phase::Ended;
    _socket->Close();
}

void PeerConnection::HandleMessage(const MessagePtr& message) {
    _peer.Log.Debug("Received {Message}", PrettyPrint::Compact(*message));
    if (_peer.KeepsReceived) _peer.Received.push_back(message);
    // These two may come in any phase, so they are checked ahead of the switch, where an `Expect`
    // would throw on them.
    if (message.As<Handshake::ClientAbandon>() || message.As<SessionStartAbort>()) _phase = Phase::Ended;

    switch (_phase) {
        case Phase::AwaitingHello:
            // The versions are only stored here and are compared at login, so a mismatch is
            // answered after the login request and not after the hello.
            _clientLogicVersions = *Expect<Handshake::ClientHello>(message).SupportedLogicVersions;
            _phase = Phase::AwaitingLogin;
            return;
        case Phase::AwaitingLogin: return HandleLogin(Expect<Handshake::LoginRequest>(message));
        case Phase::AwaitingSession:
            if (const auto* resume = message.As<SessionResumeRequest>()) return HandleSessionResume(*resume);
            return HandleSessionStart(Expect<SessionStartRequest>(message));
        case Phase::InSession: return HandleSessionMessage(message);
        case Phase::Ended: return;
    }
}

PeerAccount& PeerConnection::CreateAccount(std::string deviceId, std::string authToken) {
    // The number of accounts gives the next id: the first player gets 1, the second 2. Removing an
    // account would make an id come up twice.
    const EntityId playerId = EntityId::Create(EntityKindCore::Player, _peer.Accounts.size() + 1);
    _peer.Log.Info("Created {PlayerId}", playerId);
    // `_account` keeps a pointer to the new element, so the container must leave its elements in
    // place as it grows.
    return _peer.Accounts.emplace_back(std::move(deviceId), std::move(authToken),
                                       PeerPlayer(_peer.Game, _peer.Config, playerId));
}

// The scripted refusal is checked first, then the logic version, then the kind of login. Those
// failures are answered and leave the socket open, while a wrong token throws and so ends in a
// cut.
void PeerConnection::HandleLogin(const Handshake::LoginRequest& login) {
    if (_peer.Script.LoginRefusal) return Refuse(_peer.Script.LoginRefusal);

    const int32_t version = _peer.Game.LogicVersion();
    const VantVersionRange accepted = _peer.Script.AcceptedLogicVersions.value_or(VantVersionRange(version, version));
    // Refuses only if the ranges do not overlap. A client with 3 to 5 fits an accepted range of 5
    // to 7, as both hold 5, but not one of 6 to 7. Without a scripted range, the client's must
    // contain the game's own version.
    if (_clientLogicVersions.MaxVersion < accepted.MinVersion ||
        accepted.MaxVersion < _clientLogicVersions.MinVersion) {
        return Refuse(MakeShared<Handshake::LogicVersionMismatch>(accepted));
    }
    const auto* device = dynamic_cast<const Handshake::DeviceLoginRequest*>(&login);
    if (!device) return Refuse(Handshake::SocialAuthenticationLoginFailure::Instance());

    const auto response = MakeShared<Handshake::LoginResponse>();
    response->Options = {_peer.Script.IncidentPushPercentage};
    if (login.IsCreateAccountRequest()) {
        _account = &CreateAccount(RandomText("device"), RandomText("token"));
        response->DeviceId = _account->DeviceId;
        response->AuthToken = _account->AuthToken;
    } else {
        // The peer forgets everything when it stops, so a device that it does not know gets a new player.
        const auto known = std::ranges::find(_peer.Accounts, *login.DeviceId, &PeerAccount::DeviceId);
        _account = known != _peer.Accounts.end() ? &*known : &CreateAccount(*login.DeviceId, *device->AuthToken);
        // An account made just above took the client's token, so this can fail only for a device
        // that was already known.
        if (device->AuthToken != _account->AuthToken) throw UnauthorizedAccessException("Wrong auth token");
    }
    // Left unset when the client already names the right player.
    if (login.PlayerId != _account->Player.PlayerId) response->PlayerId = _account->Player.PlayerId;

    // The phase is set before the answer goes out, because a scripted cut while sending sets the
    // ended phase, which must not be overwritten. The session handlers keep the same order.
    _phase = Phase::AwaitingSession;
    Answer(response);
}

void PeerConnection::HandleSessionStart(const SessionStartRequest& request) {
    if (const auto reason = _peer.Script.SessionRefusal) {
        return Refuse(MakeShared<SessionStartFailure>(request.QueryId, *reason, SessionResourceCorrection{}, nullptr));
    }
    const SessionResourceCorrection correction = _peer.Game.Correct(request.ResourceProposal);
    // Unlike a refusal, a correction leaves the phase as it is, so the client can propose again
    // over the same connection.
    if (correction.HasAnyCorrection() && !_peer.Script.AcceptsAnyProposal) {
        return Answer(MakeShared<SessionStartFailure>(
            request.QueryId, SessionStartFailure::ReasonCode::ResourceCorrection, correction, nullptr));
    }

    // Must come before the account's session and connection are replaced below, while they still
    // name the earlier ones.
    _peer.Terminate(*_account, MakeShared<SessionForceTerminateReason::ReceivedAnotherConnection>());
    const auto success = MakeShared<SessionStartSuccess>();
    success->QueryId = request.QueryId;
    success->LogicVersion = _peer.Game.LogicVersion();
    success->SessionToken = SessionToken::CreateRandom();
    success->PlayerId = _account->Player.PlayerId;
    success->PlayerState = _account->Player.StartSession(request, _account->DeviceId, success->SessionToken);
    success->LocalizationVersions = _peer.Game.LocalizationVersions();
    success->ActiveExperiments = _peer.Game.Experiments;

    _peer.Log.Info("Started a session of {PlayerId}", success->PlayerId);
    _account->Session = SessionParticipantState{.Token = success->SessionToken};
    _account->Connection = weak_from_this();
    _phase = Phase::InSession;
    Answer(success);
}

void PeerConnection::HandleSessionResume(const SessionResumeRequest& request) {
    SessionParticipantState* session = _account->Session ? &*_account->Session : nullptr;
    if (std::holds_alternative<SessionUtil::Failure>(SessionUtil::HandleResume(session, *request.SessionToResume))) {
        return Refuse(MakeShared<SessionResumeFailure>());
    }

    // What is still on its way over the old connection is about to be sent again over this one.
    _peer.Cut(*_account);
    ++_peer.NumResumptions;
    _account->Connection = weak_from_this();
    _phase = Phase::InSession;
    // The success goes ahead of the repeated messages, so the client learns of the resumption
    // before they arrive.
    Answer(MakeShared<SessionResumeSuccess>(session->Acknowledgement(), session->Token, nullptr));
    for (const MessagePtr& unacknowledged : session->RememberedSent) Transmit(*unacknowledged);
}

void PeerConnection::HandleSessionMessage(const MessagePtr& message) {
    // The session may have ended or moved to another connection since. Late messages from this one
    // are then dropped without touching its counts.
    if (!_account->Session || _account->Connection.lock().get() != this) return;

    const SessionUtil::ReceiveResult result = SessionUtil::HandleReceive(*_account->Session, *message);
    // This result means that the message was an acknowledgement and carries no payload, so once it
    // is found valid nothing is left to do.
    if (const auto* acknowledged = std::get_if<SessionUtil::ValidateAckResult>(&result)) {
        const auto* failure = std::get_if<SessionUtil::Failure>(acknowledged);
        if (failure) throw InvalidDataException(failure->ToString());
        return;
    }
    if (std::get<SessionUtil::ReceivePayloadMessageResult>(result).ShouldSendAcknowledgement) {
        Answer(MakeShared<SessionAcknowledgementMessage>(_account->Session->Acknowledgement()));
    }

    if (const auto* ping = message.As<SessionPing>()) {
        _peer.Send(*_account, MakeShared<SessionPong>(ping->Id));
    } else if (const auto* flush = message.As<PlayerFlushActions>()) {
        // The replay collects the purchases that `TakeReceiptVerdicts` judges, so it has to come
        // first. It gives null for an empty flush or after an earlier mismatch, and then no
        // verdict on the flush is sent.
        if (const MessagePtr verdict = _account->Player.Replay(*flush)) _peer.Send(*_account, verdict);
        for (const MessagePtr& verdict : _account->Player.TakeReceiptVerdicts()) _peer.Send(*_account, verdict);
    } else if (message.As<PlayerScheduleDeletionRequest>()) {
        _peer.Send(*_account, _account->Player.ScheduleDeletion());
    } else if (message.As<PlayerCancelScheduledDeletionRequest>()) {
        _peer.Send(*_account, _account->Player.CancelScheduledDeletion());
    } else if (const auto* details = message.As<PlayerChecksumMismatchDetails>()) {
        _peer.Log.Warning("Checksum mismatch on tick {Tick}: {Diff}", details->TickNumber, details->PlayerModelDiff);
    } else if (const auto* request = message.As<SessionVantRequestMessage>()) {
        if (const MessagePtr answer = PeerSocial::Answer(_peer, *_account, *request)) _peer.Send(*_account, answer);
    } else if (const auto* resolve = message.As<SocialAuthenticateResolveConflict>()) {
        PeerSocial::Resolve(_peer, *_account, *resolve);
    }
}

} // namespace Vantor
