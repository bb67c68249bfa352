// What happens when things stop moving: replacing a broken transport, the watchdogs, pauses and closing.
#include "sdk/connection/session/server_connection.h"
#include "sdk/connection/transport/server_gateway_scheduler.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

/// A longer gap between two frames means that the application was suspended, and the transport with it.
constexpr VantDuration SuspensionThreshold = VantDuration::FromSeconds(30);
/// Lets the last attempt of a resumption connect even when it starts at the very end of the budget.
constexpr VantDuration ConnectGrace = VantDuration::FromMilliseconds(500);

} // namespace

bool ServerConnection::TryStartResetupTransportForSessionResumption(const TransportErrorPtr& error) {
    if (!_currentSession) return false;

    VantDuration elapsed, delay;
    if (_currentSession->CurrentResumptionAttempt) {
        elapsed = _scheduler.Uptime() - _currentSession->ResumptionStartedAt;
        delay = _setup.Config.SessionResumptionAttemptConnectionInterval;
    }
    const VantDuration remaining = _setup.Config.SessionResumptionAttemptMaxDuration - elapsed;
    if (remaining < delay) {
        _log.Info(
            "Session resumption attempt has taken {ResumptionAttemptDuration} sec already and the next connection "
            "attempt would happen after {DelayUntilConnection} sec, giving up",
            elapsed.ToSecondsDouble(), delay.ToSecondsDouble());
        return false;
    }
    if (_closeEnqueued) return false;

    DisposeTransport();
    _handshakePhase = ServerHandshakePhase::NotConnected;
    EnqueueInfo(MakeShared<TransportLifecycleInfo>(false));
    StartResetupTransportForSessionResumption(error, remaining, delay);
    return true;
}

void ServerConnection::StartResetupTransportForSessionResumption(const TransportErrorPtr& error, VantDuration remaining,
                                                                 VantDuration delay) {
    auto& attempt = _currentSession->CurrentResumptionAttempt;
    if (!attempt) {
        attempt = SessionResumptionAttempt{error, VantTime::Now()};
        _currentSession->ResumptionStartedAt = _scheduler.Uptime();
    }
    const int32_t numFailedAttempts = attempt->NumConnectionAttempts++;
    _log.Info(
        "Will try to resume session after {DelaySeconds} sec, connection attempt {ConnectionAttemptIndex} (our "
        "info: {OurSessionInfo})",
        delay.ToSecondsDouble(), numFailedAttempts,
        PrettyPrint::Compact(_currentSession->SessionParticipant.ResumptionInfo()));
    _currentGateway = ServerGatewayScheduler::SelectGatewayForConnectionResume(
        _setup.Endpoint, _currentGateway, numFailedAttempts, _numSuccessfulSessionResumes);

    const VantDuration maxConnectTimeout = remaining - delay + ConnectGrace;
    _resetupDeadline = DeadlineIn(delay + WatchdogMargin);
    _resetupTimer = StartTimer(delay, [maxConnectTimeout](ServerConnection& self) {
        self._resetupDeadline.reset();
        self.SetupTransport(maxConnectTimeout);
        self._log.Debug(
            "Re-setup of transport for session resumption started (maxConnectTimeout = {MaxConnectTimeout} sec)...",
            maxConnectTimeout.ToSecondsDouble());
    });
}

ServerConnection::Deadline ServerConnection::DeadlineIn(VantDuration duration) const {
    return {_scheduler.Uptime() + duration, duration};
}

void ServerConnection::Postpone(Deadline& deadline, VantDuration atLeast) const {
    if (const Deadline later = DeadlineIn(atLeast); later.At > deadline.At) deadline = later;
}

void ServerConnection::CheckWatchdogs() {
    const VantDuration now = _scheduler.Uptime();
    if (now - std::exchange(_previousUpdateAt, now) > SuspensionThreshold) {
        _watchdog = DeadlineIn(_watchdog.LastDuration);
        if (_resetupDeadline) _resetupDeadline = DeadlineIn(_resetupDeadline->LastDuration);
    }
    if (!_setup.EnableWatchdog || now <= _watchdog.At) return;

    if (_handshakePhase != ServerHandshakePhase::NotConnected && _handshakePhase != ServerHandshakePhase::Error) {
        _log.Warning("Transport watchdog deadline exceeded. Killing transport.");
        const auto error = MakeShared<WatchdogDeadlineExceededError>(ConnectionInternalWatchdogType::Transport);
        if (!TryStartResetupTransportForSessionResumption(error)) return TerminateWithError(error);
        if (_setup.ReportWatchdogViolation) _setup.ReportWatchdogViolation();
    }
    if (_resetupDeadline && now > _resetupDeadline->At) {
        _log.Warning("Resetup watchdog deadline exceeded. Killing transport.");
        Terminate<WatchdogDeadlineExceededError>(ConnectionInternalWatchdogType::Resetup);
    }
}

void ServerConnection::OnApplicationPause(VantDuration maxPauseDuration) {
    const Lock lock(_mutex);
    _pauseTerminationTimer = StartTimer(maxPauseDuration, [](ServerConnection& self) {
        self._log.Info("Pause termination timer has elapsed; enqueuing connection close");
        self.EnqueueCloseAsync();
    });
}

void ServerConnection::OnApplicationResume() {
    const Lock lock(_mutex);
    _pauseTerminationTimer = {};
    Postpone(_watchdog, WatchdogPatience);
    if (_resetupDeadline) Postpone(*_resetupDeadline, WatchdogMargin);
}

Task<TransportErrorPtr> ServerConnection::EnqueueCloseAsync() {
    const Lock lock(_mutex);
    _closeEnqueued = true;
    if (const auto transport = _transport) {
        transport->EnqueueClose();
    } else {
        Terminate<EnqueuedCloseError>();
        _log.Info("Got EnqueueCloseAsync while there's no transport; terminated immediately");
    }
    return _terminatingError.GetTask();
}

} // namespace Vantor
