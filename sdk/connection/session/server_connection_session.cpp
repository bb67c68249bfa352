// Starting and resuming the session, and the messages that it carries.
#include "sdk/connection/session/server_connection.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/serialization/compression/compress_util.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

using namespace SessionProtocol;

// The counter is raised before the request is built, so `_currentSessionStartQueryId` is the
// number of the newest request, and both answer handlers compare against it. With the counter at
// 1, a retry sends 2; a correction that still names 1 is then ignored, while a success that names
// 1 ends the connection.
void ServerConnection::SendSessionStartRequest() {
    // Each request has its own number, by which the answer to an earlier one is known to be stale.
    SendDirectly(MakeShared<SessionStartRequest>(
        ++_currentSessionStartQueryId, _setup.Config.DeviceModel, _setup.GetTimeZoneInfo(), _setup.ResourceProposal,
        false, _setup.Config.SessionStartGamePayload, CompressUtil::GetSupportedDecompressionAlgorithms(),
        _setup.PauseStatus));
}

void ServerConnection::RetrySessionStart(SessionResourceProposal proposal, ClientAppPauseStatus pauseStatus) {
    const Lock lock(_mutex);
    // Both values are stored whatever the phase, because `SendSessionStartRequest` reads them from
    // `_setup`. A call outside the waiting phase sends nothing, but a later request still carries
    // the new values.
    _setup.ResourceProposal = std::move(proposal);
    _setup.PauseStatus = pauseStatus;
    if (_handshakePhase == ServerHandshakePhase::WaitingForSessionHandshakeCompletion) SendSessionStartRequest();
}

bool ServerConnection::AbortSessionStart(const Shared<const SessionStartAbortReasonTrailer>& reasonTrailer) {
    const Lock lock(_mutex);
    // False means that there was no transport to send on, so the server was told nothing.
    if (!_transport) return false;
    // The flag announces whether a trailer follows. The two sends stay together under one lock, so
    // that no other method that takes the lock can put a message between them.
    SendDirectly(MakeShared<SessionStartAbort>(reasonTrailer != nullptr));
    if (reasonTrailer) SendDirectly(reasonTrailer);
    return true;
}

void ServerConnection::HandleSessionHandshakeMessage(const VantMessage& message) {
    if (const auto* started = dynamic_cast<const SessionStartSuccess*>(&message)) {
        HandleSessionStartSuccess(*started);
    } else if (const auto* failure = dynamic_cast<const SessionStartFailure*>(&message)) {
        HandleSessionStartFailure(*failure);
    } else if (const auto* resumed = dynamic_cast<const SessionResumeSuccess*>(&message)) {
        HandleSessionResumeSuccess(*resumed);
    } else if (dynamic_cast<const SessionResumeFailure*>(&message)) {
        // This is the server's plain refusal to resume. It has an error type of its own, apart
        // from the `SessionError` that follows a resumption which the server accepted but whose
        // counts do not fit ours.
        _log.Warning("Session resumption failure");
        Terminate<SessionResumeFailed>();
    } else {
        TerminateWithUnexpectedMessage("Expected session response, got {Message}", message);
    }
}

void ServerConnection::HandleSessionStartSuccess(const SessionStartSuccess& success) {
    // Replacing a live session would drop its remembered messages and counts, so a second success
    // is an error. `Terminate` returns nothing, and returning its call just leaves the method
    // early.
    if (_currentSession) return Terminate<SessionError>("Tried to start new session but we already have a session");
    if (success.QueryId != _currentSessionStartQueryId) {
        return Terminate<SessionError>(
            Format("Got session start success response for stale request. Got id {0}, expected {1}", success.QueryId,
                   _currentSessionStartQueryId));
    }
    if (!success.PlayerState) return Terminate<SessionError>("Got session start success without a player state");

    _log.Info("Session created, token {SessionToken}", success.SessionToken);
    // Only the token is given, so every count and checksum of the new session starts at 0. The
    // session is set before the phase, since `HandleSessionMessage` uses `_currentSession` without
    // testing it.
    _currentSession = SessionState{{.Token = success.SessionToken}};
    _handshakePhase = ServerHandshakePhase::InSession;
}

void ServerConnection::HandleSessionStartFailure(const SessionStartFailure& failure) {
    using enum SessionStartFailure::ReasonCode;
    switch (failure.Reason) {
        case InternalError:
            // The server's message is optional, so the log and the error each have a fallback
            // text.
            _log.Warning("Failed to start session. Provided message: {Message}",
                         failure.DebugOnlyErrorMessage.ValueOr("<no message>"));
            return Terminate<SessionStartFailed>(failure.DebugOnlyErrorMessage.ValueOr("internal error"));
        case Banned: return Terminate<PlayerIsBannedError>();
        case WrongAuthenticationPlatform: return Terminate<UsingWrongAuthenticationMethodError>();
        case ResourceCorrection: {
            // A stale correction judges a proposal that has already been replaced. Dropping it
            // leaves the handshake waiting for the answer to the newest request.
            if (failure.QueryId != _currentSessionStartQueryId) {
                return _log.Debug(
                    "Session resource correction request was stale, ignored. Got id {QueryId}, expected {ExpectedId}",
                    failure.QueryId, _currentSessionStartQueryId);
            }
            // The connection stays open and the phase is unchanged, so that the owner's call to
            // `RetrySessionStart` still finds the phase in which it may send.
            const auto info = MakeShared<ResourceCorrectionInfo>();
            info->ResourceCorrection = failure.ResourceCorrection;
            return EnqueueInfo(info);
        }
        // Neither the phase nor the session changes, and the connection is not ended.
        case DryRun: return;
    }
}

void ServerConnection::HandleSessionResumeSuccess(const SessionResumeSuccess& success) {
    // Resuming needs the counts and the remembered messages of the earlier session; without them
    // there is nothing to check the server's account against.
    if (!_currentSession) return Terminate<SessionError>("Got resume session but don't have a session");
    _log.Info(
        "Session resume successful, token {SessionToken}, server session acknowledgement "
        "{ServerSessionAcknowledgement}",
        success.SessionToken, PrettyPrint::Compact(success.ServerSessionAcknowledgement));

    SessionParticipantState& participant = _currentSession->SessionParticipant;
    // On success this removes from the queue what the server already has; on failure it leaves the
    // participant as it was. What follows therefore works on the trimmed queue. If 10 were sent
    // and the server received 7, then 3 remain to be sent.
    const auto result =
        SessionUtil::HandleResume(&participant, {success.SessionToken, success.ServerSessionAcknowledgement});
    if (const auto* failure = std::get_if<SessionUtil::Failure>(&result)) {
        return Terminate<SessionError>(Format("session resume payload could not be applied: {0}", *failure));
    }

    _currentSession->CurrentResumptionAttempt.reset();
    _handshakePhase = ServerHandshakePhase::InSession;
    // Some of these may never have left before, as `EnqueueSendMessage` only remembers a message
    // while the phase is not `InSession`.
    _connDiagnostics.SessionMessagesDelayedSent += participant.NumRememberedSent();
    // A copy, since an acknowledgement that arrives from inside a send shortens the queue.
    const std::deque<MessagePtr> unacknowledged = participant.RememberedSent;
    // Oldest first, because both sides know a message by its place in the count. `SendDirectly` is
    // used instead of `EnqueueSendMessage`, which would remember and count each message a second
    // time.
    for (const MessagePtr& message : unacknowledged) SendDirectly(message);

    _log.Info(
        "Resumed session: {Success}, and sending Re-sending {NumMessages} unacknowledged session payload messages",
        std::get<SessionUtil::ValidAck>(result), unacknowledged.size());
    ++_numSuccessfulSessionResumes;
}

void ServerConnection::HandleSessionMessage(const VantMessage& message) {
    // Tested before `HandleReceive`, which would either count this message as payload or throw for
    // it as an unknown control message.
    if (const auto* termination = dynamic_cast<const SessionForceTerminateMessage*>(&message)) {
        _log.Info("Got {Message}", PrettyPrint::Compact(message));
        return Terminate<SessionForceTerminatedError>(termination->Reason);
    }

    ++_connDiagnostics.SessionMessagesReceived;
    // The caller must deliver messages here only while a session exists, since the pointer is not
    // tested.
    SessionParticipantState& participant = _currentSession->SessionParticipant;
    const SessionUtil::ReceiveResult result = SessionUtil::HandleReceive(participant, message);
    if (const auto* payload = std::get_if<SessionUtil::ReceivePayloadMessageResult>(&result)) {
        ++_connDiagnostics.SessionPayloadMessagesReceived;
        if (payload->ShouldSendAcknowledgement) {
            // An acknowledgement bypasses `EnqueueSendMessage`, so it is neither remembered nor
            // counted. `HandleReceive` has already recorded the count that it reports.
            SendDirectly(MakeShared<SessionAcknowledgementMessage>(participant.Acknowledgement()));
        }
    } else if (const auto* failure =
                   std::get_if<SessionUtil::Failure>(&std::get<SessionUtil::ValidateAckResult>(result))) {
        // The result holds either a payload result or a validation result, so the inner `std::get`
        // cannot throw here. A valid acknowledgement needs no branch, as `HandleReceive` has
        // applied it.
        Terminate<SessionError>(Format("Session acknowledgement failure: {0}", *failure));
    }
}

// True means that the message was accepted and remembered, not that it has arrived. False means
// that there is no session and the message was not kept.
bool ServerConnection::EnqueueSendMessage(const MessagePtr& message) {
    const Lock lock(_mutex);
    ++_connDiagnostics.SessionMessageEnqueuesAttempted;
    if (!_currentSession) return false;

    // Throws for an oversized message. Counting one that never leaves would shift every later acknowledgement.
    WireProtocol::EncodeMessage(*message);
    // Remembered before it is sent, so that a message lost with the transport is still in the
    // queue when the session resumes.
    SessionUtil::HandleSendPayloadMessage(_currentSession->SessionParticipant, message);

    if (_handshakePhase == ServerHandshakePhase::InSession) {
        ++_connDiagnostics.SessionMessageImmediateSendEnqueues;
        // Zero stands for "none sent yet", so only the first immediate send sets the time.
        if (_connDiagnostics.FirstSessionMessageSentAtMS == 0) {
            _connDiagnostics.FirstSessionMessageSentAtMS = VantTime::Now().MillisecondsSinceEpoch;
        }
        SendDirectly(message);
    } else {
        // Nothing is sent now; `HandleSessionResumeSuccess` sends the message from the queue.
        ++_connDiagnostics.SessionMessagesDelayedSendEnqueues;
    }
    ++_connDiagnostics.SessionMessagesEnqueues;
    return true;
}

Task<> ServerConnection::TryEnqueueTransportWriteFence() {
    const Lock lock(_mutex);
    // Outside a session there is no fence to wait for, and the caller gets a default task.
    // `_transport` is not tested, so the phase `InSession` must imply that there is one.
    return _handshakePhase == ServerHandshakePhase::InSession ? _transport->EnqueueWriteFence() : Task<>();
}

Nullable<LoginSessionDebugDiagnostics> ServerConnection::TryGetLoginSessionDebugDiagnostics() const {
    constexpr size_t NumTypeCodesReported = 3;
    const Lock lock(_mutex);
    if (!_currentSession) return nullptr;

    const SessionParticipantState& participant = _currentSession->SessionParticipant;
    LoginSessionDebugDiagnostics diagnostics{participant.NumSent, participant.NumRememberedSent()};
    // The list is created even when nothing is remembered, so a session with an empty queue
    // reports an empty list.
    std::vector<int32_t>& typeCodes = diagnostics.FirstNRememberedSentMessageTypeCodes.Emplace();
    for (const MessagePtr& message : participant.RememberedSent) {
        // The limit applies to the type codes alone. With 5 remembered messages, 3 codes are
        // listed, but the totals below cover all 5.
        if (typeCodes.size() < NumTypeCodesReported) typeCodes.push_back(DynamicTypeOf(*message).TypeCode);
        if (const auto* flush = dynamic_cast<const PlayerFlushActions*>(&*message)) {
            diagnostics.TotalPendingFlushActionsOperationsBytes += std::ssize(flush->Operations.Bytes.OrEmpty());
            diagnostics.TotalPendingFlushActionsChecksums += std::ssize(flush->Checksums);
        }
    }
    // An attempt is present only until the resumption succeeds, which resets it.
    if (const auto& attempt = _currentSession->CurrentResumptionAttempt) {
        diagnostics.PreviousTransportErrorName = std::string(attempt->PreviousTransportError->Name());
    }
    return diagnostics;
}

} // namespace Vantor
