// What follows a failed attempt: trying again, or finding out enough to tell the player and the server why not.
#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/supervisor/supervision_loop.h"
#include "sdk/connection/supervisor/transport_error_translation.h"

namespace Vantor {
namespace {

Task<NetworkDiagnosticReport> GetNetworkDiagnosticReportAsync(NetworkDiagnostics diagnostics,
                                                              std::optional<DiagnosticTargets> targets) {
    if (!targets) co_return NetworkDiagnosticReport{};

    const DiagnosticsRun run = diagnostics.GenerateReport(*targets);
    co_await run.Completion;
    co_return *run.Report;
}

bool HasUsableCdn(const ServerEndpoint& endpoint) {
    try {
        VantorCdnAddress::Create(endpoint.CdnBaseUrl, true);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

SupervisionLoop::Steps SupervisionLoop::HandleConnectFailure() {
    if (const auto* redirect = _attempt.ConnectionError.As<RedirectToServerError>()) {
        co_return FollowRedirect(redirect->RedirectToServer);
    }

    const Shared<ConnectionState> error = TranslateConnectionError();
    _log.Debug("Failure while connecting. {Error}, causes {State}", *_attempt.ConnectionError, *error);
    if (error.As<TransientError>()) co_return RetryOrGiveUp(error);
    if (!error.As<TerminalError::InMaintenance>()) co_return FailWith(error, &SupervisionLoop::GiveUp);

    // Only the status hint knows how long the break will last.
    EnsureStatusCheck();
    while (!_statusCheck.IsDone()) co_yield Marker::UpdateComplete;
    if (!TryEnterMaintenanceFromHint()) EnterMaintenance(VantTime::Now(), nullptr);
}

void SupervisionLoop::FollowRedirect(const Nullable<ServerEndpoint>& endpoint) {
    _log.Info("Redirecting to server: {RedirectToServer}", endpoint);
    if (!endpoint || !HasUsableCdn(*endpoint)) {
        return FailWith(MakeShared<TerminalError::Unknown>(), &SupervisionLoop::GiveUp);
    }
    _owner._endpoint = *endpoint;
    GoTo(&SupervisionLoop::AwaitSession);
}

void SupervisionLoop::RetryOrGiveUp(Shared<ConnectionState> error) {
    EnsureNetworkDiagnostics();
    EnsureStatusCheckFor(*error);

    // A first connection is not given up before the CDN has had its chance to announce maintenance.
    const bool mayGiveUp = _hasHadSession || _attempt.ServerStatusHintHandled;
    const int32_t maxCount = _hasHadSession ? _config.ReconnectAttemptsMaxCount : _config.ConnectAttemptsMaxCount;
    ++_numFailedAttempts;
    if (mayGiveUp && maxCount != ConnectionConfig::Unlimited && _numFailedAttempts >= maxCount) {
        return FailWith(TranslateConnectionErrorForUser(std::move(error)), &SupervisionLoop::GiveUp);
    }

    _owner._state = MakeShared<Connecting>(_numFailedAttempts);
    GoTo(&SupervisionLoop::WaitToReconnect);
}

SupervisionLoop::Steps SupervisionLoop::WaitToReconnect() {
    DisposeServerConnection();

    const VantDuration interval = _hasHadSession ? _config.ReconnectAttemptInterval : _config.ConnectAttemptInterval;
    _log.Info("Reconnecting in {ReconnectTimeout} (try {RetryCount} out of {MaxRetryCount})...", interval,
              _numFailedAttempts, _hasHadSession ? _config.ReconnectAttemptsMaxCount : _config.ConnectAttemptsMaxCount);
    const VantDuration reconnectAt = Uptime() + interval;
    while (Uptime() < reconnectAt) co_yield Marker::UpdateComplete;
    GoTo(&SupervisionLoop::AwaitSession);
}

SupervisionLoop::Steps SupervisionLoop::ReportSessionStartFailure() {
    _log.Info("Client failed to start session. Sending failure report to server when network diagnostics complete.");
    EnsureStatusCheckFor(*_finalError);
    EnsureNetworkDiagnostics();
    while (!_attempt.NetworkDiagnostics.IsDone()) co_yield Marker::UpdateComplete;

    Shared<const SessionProtocol::SessionStartAbortReasonTrailer> reasonTrailer;
    if (const auto incidents = _services.Incidents.lock()) {
        IncidentNetworkError incident = _owner.DescribeForIncident(*_finalError);
        incident.NetworkReport = _attempt.NetworkDiagnostics.Result();
        reasonTrailer = incidents->TryCreateSessionStartAbortTrailer(
            incident, _connectionOptions.PushUploadPercentageSessionStartFailedIncidentReport, _log);
    }

    if (_serverConnection->AbortSessionStart(reasonTrailer)) {
        const Task<TransportErrorPtr> closed = _serverConnection->EnqueueCloseAsync();
        const VantDuration deadline = Uptime() + _config.CloseFlushTimeout;
        while (!closed.IsDone() && Uptime() < deadline) co_yield Marker::UpdateComplete;
        _log.Debug(reasonTrailer ? "Session start incident report sent." : "Session start abort request sent.");
    } else {
        _log.Debug("Transport was lost before session start incident report could be sent.");
    }

    _owner._sdkHook.SuppressIncidentReportForNextNetworkError();
    GoTo(&SupervisionLoop::GiveUp);
}

SupervisionLoop::Steps SupervisionLoop::GiveUp() {
    EnsureStatusCheckFor(*_finalError);

    if (auto* diagnosed = _finalError.As<IHasNetworkDiagnosticReport>()) {
        EnsureNetworkDiagnostics();
        while (!_attempt.NetworkDiagnostics.IsDone()) co_yield Marker::UpdateComplete;
        diagnosed->NetworkDiagnosticReport = _attempt.NetworkDiagnostics.Result();
    }
    if (_statusCheck && _finalError.As<TransientError>()) {
        while (!_statusCheck.IsDone()) co_yield Marker::UpdateComplete;
        if (TryEnterMaintenanceFromHint()) co_return;
    }
    _owner._state = _finalError;
}

Shared<ConnectionState> SupervisionLoop::TranslateConnectionError() const {
    if (_attempt.ConnectionError.As<WatchdogDeadlineExceededError>()) {
        if (const auto incidents = _services.Incidents.lock()) incidents->ReportWatchdogDeadlineExceededError();
    }
    return TranslateError(_attempt.ConnectionError);
}

Shared<ConnectionState> SupervisionLoop::TranslateConnectionErrorForUser(Shared<ConnectionState> defaultResult) const {
    const bool isSimpleNetworkError =
        defaultResult.As<TransientError::Closed>() || defaultResult.As<TransientError::TlsError>() ||
        defaultResult.As<TransientError::Timeout>() || defaultResult.As<TransientError::FailedToResumeSession>();
    if (!isSimpleNetworkError) return defaultResult;

    const ConnectionStatistics::CurrentConnectionStats& progress = _owner._statistics.CurrentConnection;
    if (progress.HasCompletedSessionInit && _owner.ShouldMaskSimpleErrorDueToRecentPause()) {
        _log.Debug("A long duration in background just ended, will mask error");
        return MakeShared<TransientError::SessionLostInBackground>();
    }
    if (progress.NetworkProbeStatus == false && !progress.HasCompletedHandshake) {
        return MakeShared<TerminalError::NoNetworkConnectivity>();
    }
    return defaultResult;
}

void SupervisionLoop::EnsureStatusCheck() {
    if (_statusCheck) return;

    const auto reportCorrupt = [tracker = _services.Incidents](std::span<const uint8_t> bytes) {
        if (const auto incidents = tracker.lock()) incidents->ReportServerStatusHintCorrupt(bytes);
    };
    _statusCheck = GetServerStatusHintAsync({_scheduler, _services.Http, _owner._logForwardingChannel,
                                             _owner._cdnAddress, _config.ServerStatusHintConnectTimeout,
                                             _config.ServerStatusHintReadTimeout, reportCorrupt});
}

void SupervisionLoop::EnsureStatusCheckFor(const ConnectionState& error) {
    if (!_hasHadSession && dynamic_cast<const TransientError*>(&error)) EnsureStatusCheck();
}

void SupervisionLoop::EnsureNetworkDiagnostics() {
    if (_attempt.NetworkDiagnostics) return;
    _attempt.NetworkDiagnostics =
        GetNetworkDiagnosticReportAsync({_scheduler, *_services.Network.Network, _services.Http,
                                         _services.CoreOptions.GameMagic, _services.ReferenceHosts},
                                        _owner.TryGetDiagnosticTargets());
}

bool SupervisionLoop::TryEnterMaintenanceFromHint() {
    const std::optional<MaintenanceModeHint>& hint = _statusCheck.Result().MaintenanceMode;
    if (hint) EnterMaintenance(hint->GetStartAtVantTime(), hint->GetEstimatedMaintenanceOverAtVantTimeMaybe());
    return hint.has_value();
}

void SupervisionLoop::EnterMaintenance(VantTime startAt, Nullable<VantTime> estimatedOverAt) {
    _owner._sdkHook.OnScheduledMaintenanceModeUpdated(MaintenanceModeState::CreateOngoing(startAt, estimatedOverAt));
    _owner._state = MakeShared<TerminalError::InMaintenance>();
}

} // namespace Vantor
