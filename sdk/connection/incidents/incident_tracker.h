// Remembers the recent log and turns each failure of the client into a stored incident report, five a minute at most.
// `Create`, `Update` and `ReportNetworkError` are for the main thread; any thread may make the other reports.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "sdk/connection/incidents/incident_repository.h"
#include "sdk/connection/incidents/period_throttle.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/core/events/event.h"
#include "sdk/core/logging/engine_log.h"

namespace Vantor {

/// What a report says about the circumstances of a failure.
struct IncidentCircumstances {
    EngineSystemInfo SystemInfo;
    EnginePlatformInfo PlatformInfo;
    Nullable<IncidentGameConfigInfo> GameConfigInfo;
    /// Of the latest connection.
    Nullable<std::string> TlsPeerDescription;
};

/// A connection's error state, as far as a report needs it.
struct IncidentNetworkError {
    /// The short name of the state's class.
    std::string ErrorType;
    /// The state, printed in full.
    std::string Description;
    Nullable<ServerEndpoint> Endpoint;
    Nullable<std::string> TlsPeerDescription;
    Nullable<NetworkDiagnosticReport> NetworkReport;
    /// The state is of a kind that carries a network report; if that is still missing, the tracker has one made.
    bool HasNetworkReportSlot = false;
};

class PlayerIncidentTracker final : public std::enable_shared_from_this<PlayerIncidentTracker> {
public:
    static constexpr size_t LogHistorySize = 200;

    /// Both are called on the main thread only.
    struct Environment {
        /// Called at the creation and then every frame, with what the previous call left, so that it need only write
        /// what has changed. True when it changed anything.
        std::function<bool(IncidentCircumstances&)> UpdateCircumstances;
        std::function<void(std::function<void(const NetworkDiagnosticReport&)>)> StartNetworkDiagnostics;
    };

    /// Follows the engine log for as long as it lives.
    static std::shared_ptr<PlayerIncidentTracker> Create(std::shared_ptr<PlayerIncidentRepository> repository,
                                                         LogChannel log, Environment environment);

    /// Raised, on the reporting thread, for a stored report that is to be announced to the server at once.
    Event<const PlayerIncidentReport&> OnNewIncidentReport;

    void Update();
    IncidentCircumstances Circumstances() const;

    void ReportUnhandledException(std::string_view condition, std::string_view stackTrace);
    void ReportUnhandledException(const std::exception_ptr& exception);
    void ReportNetworkError(const IncidentNetworkError& error);
    void ReportWatchdogDeadlineExceededError();
    void ReportServerStatusHintCorrupt(std::span<const uint8_t> bytes);
    void ReportSessionPingPongDurationThresholdExceeded(LoginDebugDiagnostics debugDiagnostics,
                                                        VantDuration roundtripEstimate, ServerGateway serverGateway,
                                                        SessionToken sessionToken, int32_t pingId,
                                                        VantDuration elapsedSinceCommunication);
    /// None when throttled.
    std::optional<PlayerIncidentReport::SessionStartFailed> TryCreateSessionStartFailureReport(
        const IncidentNetworkError& error, bool invokeCallback);

    /// Stores the report of a failed session start and, for the share of reports that the server wants unasked, gives
    /// it in the form that goes with the abort. Otherwise null, with the reason on `log`.
    Shared<const SessionProtocol::SessionStartAbortReasonTrailer> TryCreateSessionStartAbortTrailer(
        const IncidentNetworkError& error, int32_t pushUploadPercentage, const LogChannel& log);

private:
    PlayerIncidentTracker(std::shared_ptr<PlayerIncidentRepository> repository, LogChannel log,
                          Environment environment);

    void HandleLog(EngineLogType type, std::string_view text);
    /// Fills in what all reports share; false, with a warning that names `kind`, when throttled.
    bool TryBegin(std::string_view kind, PlayerIncidentReport& report);
    bool TryBegin(std::string_view kind, PlayerIncidentReport::NetworkFailure& report,
                  const IncidentNetworkError& error);
    void Persist(const PlayerIncidentReport& report, bool announce);

    const std::shared_ptr<PlayerIncidentRepository> _repository;
    const LogChannel _log;
    const Environment _environment;
    Subscription _engineLog;
    /// The main thread's own, which the environment keeps up to date.
    IncidentCircumstances _latestCircumstances;

    /// Never held while logging, which would come back for it.
    mutable std::mutex _mutex;
    PeriodThrottle _throttle;
    /// The reporting threads' copy of `_latestCircumstances`, copied again only when that changes.
    IncidentCircumstances _circumstances;
    std::deque<ClientLogEntry> _logHistory;
};

} // namespace Vantor
