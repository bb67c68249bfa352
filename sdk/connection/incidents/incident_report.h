// A self-contained record of one failure of the client, with its recent log and a description of the device. It is
// stored as a file and uploaded when the server asks for it.
#pragma once

#include <string>
#include <vector>

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/connection/diagnostics/network_diagnostic_report.h"
#include "sdk/connection/incidents/engine_info.h"
#include "sdk/connection/messages/incident_messages.h"
#include "sdk/connection/messages/login_debug_diagnostics.h"
#include "sdk/connection/messages/server_endpoint.h"
#include "sdk/connection/messages/session_messages.h"
#include "sdk/core/ids/content_hash.h"

namespace Vantor {

VANT_ENUM(ClientLogEntryType, Log = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4);

struct ClientLogEntry {
    VantTime Timestamp;
    ClientLogEntryType Level = ClientLogEntryType::Log;
    Nullable<std::string> Message;
    Nullable<std::string> StackTrace;
};
VANT_DECLARE(ClientLogEntry);

struct IncidentGameConfigInfo {
    ContentHash SharedConfigBaselineVersion;
    ContentHash SharedConfigPatchesVersion;
    Nullable<std::vector<ExperimentVariantPair>> ExperimentMemberships;
};
VANT_DECLARE(IncidentGameConfigInfo);

struct PlayerIncidentReport {
    struct NetworkFailure;
    struct TerminalNetworkError;
    struct UnhandledExceptionError;
    struct SessionCommunicationHanged;
    struct SessionStartFailed;

    std::string IncidentId;
    VantTime OccurredAt;
    /// Oldest first.
    Nullable<std::vector<ClientLogEntry>> ClientLogEntries;
    Nullable<EngineSystemInfo> ClientSystemInfo;
    Nullable<EnginePlatformInfo> ClientPlatformInfo;
    /// Null before the first session.
    Nullable<IncidentGameConfigInfo> GameConfigInfo;

    virtual ~PlayerIncidentReport() = default;

    virtual std::string Type() const = 0;
    virtual Nullable<std::string> SubType() const = 0;
    virtual Nullable<std::string> GetReason() const = 0;

    /// The short form that is announced to the server. Throws for a malformed id.
    PlayerIncidentHeader Header() const;
};
VANT_DECLARE(PlayerIncidentReport);

/// The members that a lost connection and a failed session start have in common.
struct PlayerIncidentReport::NetworkFailure : PlayerIncidentReport {
    Nullable<std::string> ErrorType;
    Nullable<std::string> NetworkError;
    Nullable<ServerEndpoint> Endpoint;
    Nullable<std::string> NetworkReachability;
    Nullable<NetworkDiagnosticReport> NetworkReport;
    Nullable<std::string> TlsPeerDescription;

    Nullable<std::string> SubType() const override { return ErrorType; }
    Nullable<std::string> GetReason() const override { return NetworkError; }
};

struct PlayerIncidentReport::TerminalNetworkError final : NetworkFailure {
    std::string Type() const override { return "TerminalNetworkError"; }
};
VANT_DECLARE(PlayerIncidentReport::TerminalNetworkError);

struct PlayerIncidentReport::SessionStartFailed final : NetworkFailure {
    std::string Type() const override { return "SessionStartFailed"; }
};
VANT_DECLARE(PlayerIncidentReport::SessionStartFailed);

struct PlayerIncidentReport::UnhandledExceptionError final : PlayerIncidentReport {
    Nullable<std::string> ExceptionName;
    Nullable<std::string> ExceptionMessage;
    Nullable<std::string> StackTrace;

    std::string Type() const override { return "UnhandledExceptionError"; }
    Nullable<std::string> SubType() const override { return ExceptionName; }
    /// The first line of the stack trace.
    Nullable<std::string> GetReason() const override;
};
VANT_DECLARE(PlayerIncidentReport::UnhandledExceptionError);

/// A ping of the session has gone unanswered for too long.
struct PlayerIncidentReport::SessionCommunicationHanged final : PlayerIncidentReport {
    Nullable<std::string> IssueType;
    Nullable<std::string> IssueInfo;
    Nullable<LoginDebugDiagnostics> DebugDiagnostics;
    VantDuration RoundtripEstimate;
    Nullable<Vantor::ServerGateway> ServerGateway;
    Nullable<std::string> NetworkReachability;
    Nullable<std::string> TlsPeerDescription;
    Vantor::SessionToken SessionToken;
    int32_t PingId = 0;
    VantDuration ElapsedSinceCommunication;

    std::string Type() const override { return "SessionCommunicationHanged"; }
    Nullable<std::string> SubType() const override { return IssueType; }
    Nullable<std::string> GetReason() const override { return IssueInfo; }
};
VANT_DECLARE(PlayerIncidentReport::SessionCommunicationHanged);

} // namespace Vantor
