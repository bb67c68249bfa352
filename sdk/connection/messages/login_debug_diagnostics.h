// What a login tells the server about how the previous connection and session went. The client never reads it back.
#pragma once

#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

/// What the session that is being resumed still holds.
struct LoginSessionDebugDiagnostics {
    int32_t NumSent = 0;
    /// Sent, and not yet acknowledged by the server.
    int32_t NumRememberedSent = 0;
    int32_t TotalPendingFlushActionsOperationsBytes = 0;
    int32_t TotalPendingFlushActionsChecksums = 0;
    Nullable<std::string> PreviousTransportErrorName;
    /// Oldest first; -1 for a message that the repository does not know.
    Nullable<std::vector<int32_t>> FirstNRememberedSentMessageTypeCodes;

    Nullable<std::vector<std::string>> FirstNRememberedSentMessageTypeNames() const;
};
VANT_DECLARE(LoginSessionDebugDiagnostics);

/// The two times are in milliseconds since the epoch, and 0 until they are set.
struct LoginServerConnectionDebugDiagnostics {
    int32_t TransportsCreated = 0;
    int32_t SessionMessageEnqueuesAttempted = 0;
    int32_t SessionMessageImmediateSendEnqueues = 0;
    int64_t FirstSessionMessageSentAtMS = 0;
    int32_t SessionMessagesDelayedSendEnqueues = 0;
    int32_t SessionMessagesEnqueues = 0;
    int32_t SessionMessagesDelayedSent = 0;
    int32_t StreamClosedErrors = 0;
    int32_t StreamIOFailedErrors = 0;
    int32_t StreamExecutorErrors = 0;
    int32_t ConnectTimeoutErrors = 0;
    int32_t HeaderTimeoutErrors = 0;
    int32_t ReadTimeoutErrors = 0;
    int32_t WriteTimeoutErrors = 0;
    int32_t OtherErrors = 0;
    int32_t HellosSent = 0;
    int32_t InitialLoginsSent = 0;
    int32_t ResumptionLoginsSent = 0;
    int32_t HellosReceived = 0;
    int32_t LoginSuccessesReceived = 0;
    int64_t LastLoginSuccessReceivedAtMS = 0;
    int32_t SessionMessagesReceived = 0;
    int32_t SessionPayloadMessagesReceived = 0;

    VantTime FirstSessionMessageSentAt() const { return VantTime{FirstSessionMessageSentAtMS}; }
    VantTime LastLoginSuccessReceivedAt() const { return VantTime{LastLoginSuccessReceivedAtMS}; }
};
VANT_DECLARE(LoginServerConnectionDebugDiagnostics);

/// One record counts across all the transports of a server connection.
struct LoginTransportDebugDiagnostics {
    int32_t WritesStarted = 0;
    int32_t WritesCompleted = 0;
    int32_t ReadsStarted = 0;
    int32_t ReadsCompleted = 0;
    int32_t VantMessageEnqueuesAttempted = 0;
    int32_t VantMessageUnconnectedEnqueuesAttempted = 0;
    int32_t VantMessageDisposedEnqueuesAttempted = 0;
    int32_t VantMessagePacketSizesExceeded = 0;
    int32_t VantMessageClosingEnqueuesAttempted = 0;
    int32_t VantMessagesEnqueued = 0;
    int32_t PacketEnqueuesAttempted = 0;
    int32_t PacketsEnqueued = 0;
    int32_t BytesEnqueued = 0;
    int32_t VantMessagesWritten = 0;
    int32_t PacketsWritten = 0;
    int32_t BytesWritten = 0;
    int32_t BytesRead = 0;
    int32_t PacketsRead = 0;
    int32_t VantMessagesRead = 0;
    int32_t VantMessagesReceived = 0;
};
VANT_DECLARE(LoginTransportDebugDiagnostics);

struct LoginIncidentReportDebugDiagnostics {
    int32_t CurrentPendingIncidents = 0;
    int32_t CurrentRequestedIncidents = 0;
    int32_t TotalUploadRequestMessages = 0;
    int32_t TotalRequestedIncidents = 0;
    int32_t AcknowledgedIncidents = 0;
    int32_t UploadsAttempted = 0;
    int32_t UploadUnavailable = 0;
    int32_t UploadException = 0;
    int32_t UploadTooLarge = 0;
    int32_t UploadsSent = 0;
};
VANT_DECLARE(LoginIncidentReportDebugDiagnostics);

struct LoginMainLoopDebugDiagnostics {
    int32_t UpdatesStarted = 0;
    int32_t UpdatesEndedPrematurely = 0;
    int32_t UpdatesEndedNormally = 0;
};
VANT_DECLARE(LoginMainLoopDebugDiagnostics);

struct LoginDebugDiagnostics {
    Nullable<LoginSessionDebugDiagnostics> Session;
    Nullable<VantDuration> CurrentPauseDuration;
    Nullable<VantDuration> DurationSinceConnectionUpdate;
    Nullable<VantDuration> DurationSincePlayerContextUpdate;
    VantTime Timestamp;
    Nullable<LoginServerConnectionDebugDiagnostics> ServerConnection;
    Nullable<LoginTransportDebugDiagnostics> Transport;
    Nullable<LoginIncidentReportDebugDiagnostics> IncidentReport;
    Nullable<LoginMainLoopDebugDiagnostics> MainLoop;
    /// Set, and nothing else with it, when assembling the record failed.
    Nullable<std::string> DiagnosticsError;
    Nullable<VantDuration> DurationSincePauseEnd;
    bool ExpectSessionResumptionPing = false;
};
VANT_DECLARE(LoginDebugDiagnostics);

} // namespace Vantor
