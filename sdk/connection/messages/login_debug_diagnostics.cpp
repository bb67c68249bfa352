/*
 * Registers the diagnostics that a client can attach to its login, and turns remembered message
 * type codes into readable names. LoginDebugDiagnostics is the root, with one section each for the
 * session, the server connection, the transport, the incident reports and the main loop. It
 * travels as the DebugDiagnostics member of a login request, so none of these classes has a type
 * code or a route.
 */
#include "sdk/connection/messages/login_debug_diagnostics.h"

#include "sdk/connection/messages/message_repository.h"
#include "sdk/serialization/table.h"

namespace Vantor {

Nullable<std::vector<std::string>> LoginSessionDebugDiagnostics::FirstNRememberedSentMessageTypeNames() const {
    if (!FirstNRememberedSentMessageTypeCodes.HasValue()) return nullptr;

    std::vector<std::string> names;
    for (const int32_t code : *FirstNRememberedSentMessageTypeCodes) {
        // Tested before Instance() is called, so diagnostics can be printed even before the
        // repository is set up. The placeholder keeps the names in step with the codes.
        if (!VantMessageRepository::IsInitialized()) {
            names.emplace_back("<uninit>");
            continue;
        }
        // The lookup gives null for a code without a registered message, for example one from a
        // peer with other message types.
        const VantMessageSpec* spec = VantMessageRepository::Instance().TryGetFromTypeCode(code);
        names.push_back(spec ? spec->Name : "<none>");
    }
    return names;
}

// The computed entry has no member number: the names are derived from member 6 whenever they are
// asked for, so only the codes need to be stored.
VANT_CLASS(LoginSessionDebugDiagnostics, "Vantor.Core.Message",
    Member(1, NumSent),
    Member(2, NumRememberedSent),
    Member(3, TotalPendingFlushActionsOperationsBytes),
    Member(4, TotalPendingFlushActionsChecksums),
    Member(5, PreviousTransportErrorName),
    Member(6, FirstNRememberedSentMessageTypeCodes, AsArray),
    Computed(FirstNRememberedSentMessageTypeNames));

// The two times are stored as the members ending in MS, 4 and 21; the computed entries at the end
// are derived values and take no numbers. Connection errors are counted by kind in members 8 to
// 15.
VANT_CLASS(LoginServerConnectionDebugDiagnostics, "Vantor.Core.Message",
    Member(1, TransportsCreated),
    Member(2, SessionMessageEnqueuesAttempted),
    Member(3, SessionMessageImmediateSendEnqueues),
    Member(4, FirstSessionMessageSentAtMS),
    Member(5, SessionMessagesDelayedSendEnqueues),
    Member(6, SessionMessagesEnqueues),
    Member(7, SessionMessagesDelayedSent),
    Member(8, StreamClosedErrors),
    Member(9, StreamIOFailedErrors),
    Member(10, StreamExecutorErrors),
    Member(11, ConnectTimeoutErrors),
    Member(12, HeaderTimeoutErrors),
    Member(13, ReadTimeoutErrors),
    Member(14, WriteTimeoutErrors),
    Member(15, OtherErrors),
    Member(16, HellosSent),
    Member(17, InitialLoginsSent),
    Member(18, ResumptionLoginsSent),
    Member(19, HellosReceived),
    Member(20, LoginSuccessesReceived),
    Member(21, LastLoginSuccessReceivedAtMS),
    Member(22, SessionMessagesReceived),
    Member(23, SessionPayloadMessagesReceived),
    Computed(FirstSessionMessageSentAt),
    Computed(LastLoginSuccessReceivedAt));

// Starts and completions are separate counters, so that a reader can compare them: 12 writes
// started and 11 completed leave one that is unfinished or failed.
VANT_CLASS(LoginTransportDebugDiagnostics, "Vantor.Core.Message",
    Member(1, WritesStarted),
    Member(2, WritesCompleted),
    Member(3, ReadsStarted),
    Member(4, ReadsCompleted),
    Member(5, VantMessageEnqueuesAttempted),
    Member(6, VantMessageUnconnectedEnqueuesAttempted),
    Member(7, VantMessageDisposedEnqueuesAttempted),
    Member(8, VantMessagePacketSizesExceeded),
    Member(9, VantMessageClosingEnqueuesAttempted),
    Member(10, VantMessagesEnqueued),
    Member(11, PacketEnqueuesAttempted),
    Member(12, PacketsEnqueued),
    Member(13, BytesEnqueued),
    Member(14, VantMessagesWritten),
    Member(15, PacketsWritten),
    Member(16, BytesWritten),
    Member(17, BytesRead),
    Member(18, PacketsRead),
    Member(19, VantMessagesRead),
    Member(20, VantMessagesReceived));

VANT_CLASS(LoginIncidentReportDebugDiagnostics, "Vantor.Core.Message",
    Member(1, CurrentPendingIncidents),
    Member(2, CurrentRequestedIncidents),
    Member(3, TotalUploadRequestMessages),
    Member(4, TotalRequestedIncidents),
    Member(5, AcknowledgedIncidents),
    Member(6, UploadsAttempted),
    Member(7, UploadUnavailable),
    Member(8, UploadException),
    Member(9, UploadTooLarge),
    Member(10, UploadsSent));

// An update that started ends in one of two counters. With 100 started, 3 ended prematurely and 96
// normally, one is still running.
VANT_CLASS(LoginMainLoopDebugDiagnostics, "Vantor.Core.Message",
    Member(1, UpdatesStarted),
    Member(2, UpdatesEndedPrematurely),
    Member(3, UpdatesEndedNormally));

// The numbers follow no grouping: DurationSincePauseEnd is 11, although the other durations are 2
// to 4. A new member should take a free number, since renumbering would make a peer with the old
// table misread the data.
VANT_CLASS(LoginDebugDiagnostics, "Vantor.Core.Message",
    Member(1, Session),
    Member(2, CurrentPauseDuration),
    Member(3, DurationSinceConnectionUpdate),
    Member(4, DurationSincePlayerContextUpdate),
    Member(5, Timestamp),
    Member(6, ServerConnection),
    Member(7, Transport),
    Member(8, IncidentReport),
    Member(9, MainLoop),
    Member(10, DiagnosticsError),
    Member(11, DurationSincePauseEnd),
    Member(12, ExpectSessionResumptionPing));

} // namespace Vantor
