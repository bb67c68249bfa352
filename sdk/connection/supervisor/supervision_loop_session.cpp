// A running session: passing its messages on, judging its health and noticing its end.
#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/supervisor/supervision_loop.h"

namespace Vantor {
namespace {

/// A pong may be late for this long after a pause without that being the network's fault.
constexpr VantDuration PauseRecoveryTime = VantDuration::FromSeconds(5);

// Null when the schedule carries no valid estimate. A start at 12:00 with an estimate of 90
// minutes gives 13:30.
Nullable<VantTime> EstimatedEndOf(const ScheduledMaintenanceMode& schedule) {
    if (!schedule.EstimationIsValid) return nullptr;
    return schedule.StartAt + VantDuration::FromMinutes(schedule.EstimatedDurationInMinutes);
}

} // namespace

SupervisionLoop::Steps SupervisionLoop::RunSession() {
    AnnounceSessionStart();
    while (true) {
        // Taken before the messages are received, so that a change of health during this pass is
        // published even when no message came with it.
        const bool wasHealthy = _attempt.QosMonitor.IsHealthy();
        const std::vector<MessagePtr> messages = ReceiveMessages();
        for (const MessagePtr& message : messages) {
            HandleSessionMessage(message);
            // Queued before the error is looked at: what arrived together with the end of the
            // connection is still delivered by the yield after the loop.
            _releasedMessages.push_back(message);
        }

        if (_attempt.ConnectionError) {
            HandleSessionError();
            break;
        }
        if (_owner.ShouldEndSessionDueToRecentPause()) {
            _log.Debug("A long duration in background just ended, will end session");
            // Set before the notice is dispatched, so that a listener to `DisconnectedFromServer`
            // already finds the reason in the state. The notice goes last, behind the messages of
            // this pass.
            _owner._state = MakeShared<TransientError::SessionLostInBackground>();
            _releasedMessages.push_back(MakeShared<DisconnectedFromServer>());
            break;
        }

        const bool isHealthy = _attempt.QosMonitor.IsHealthy();
        // The ping's part needs no test of its own, since pings are sent and answered in
        // `HandleSessionMessage`, and so only in a pass that had messages.
        if (!messages.empty() || isHealthy != wasHealthy) {
            _owner._state = MakeShared<Connected>(isHealthy && !_pings.IsUnanswered(), _latestMessagesTimestamp);
        }
        ReportSlowPong();

        co_yield Marker::HandleMessagesAndCallAgain;
        // Asked again because listeners have run since the test above. If the answer is now yes,
        // the loop goes round at once and ends the session within the same update.
        if (!_owner.ShouldEndSessionDueToRecentPause()) co_yield Marker::UpdateComplete;
    }

    // The session's last messages, the notice of its end among them, still reach the game.
    co_yield Marker::HandleMessagesAndCallAgain;
}

void SupervisionLoop::AnnounceSessionStart() {
    _owner._statistics.CurrentConnection.HasCompletedSessionInit = true;
    _owner._state = MakeShared<Connected>(_attempt.QosMonitor.IsHealthy(), _latestMessagesTimestamp);

    // Pauses and their ends are announced only during a session, so the server may have missed one.
    if (const ClientAppPauseStatus status = CurrentPauseStatus(); status != _attempt.AnnouncedPauseStatus) {
        const ApplicationPauseState& pause = _services.Pause;
        _serverConnection->EnqueueSendMessage(
            status == ClientAppPauseStatus::Paused
                ? MessagePtr(MakeShared<ClientLifecycleHintPausing>(pause.DeclaredMaxDuration, pause.Reason))
                : MessagePtr(MakeShared<ClientLifecycleHintUnpaused>()));
    }

    // Replaces the list instead of adding to it. The first pass of `RunSession` then appends its
    // own messages behind those of the login.
    _releasedMessages = std::exchange(_attempt.DelayedLoginMessages, {});
    // The session has started, so a later loss begins counting its failed attempts from zero.
    _numFailedAttempts = 0;
    _hasHadSession = true;
    // A ping of an earlier session will never be answered.
    _pings.LastAnsweredId = _pings.LastSentId;
    PublishMaintenanceSchedule();
}

void SupervisionLoop::HandleSessionMessage(const MessagePtr& message) {
    if (const auto* resumed = message.As<SessionProtocol::SessionResumeSuccess>()) {
        _scheduledMaintenance = resumed->ScheduledMaintenanceMode;
        PublishMaintenanceSchedule();
        // Each resume sends a ping with the next id. After a second resume `LastSentId` is 2, and
        // a late pong for ping 1 sets `LastAnsweredId` to 1, which does not settle ping 2.
        _serverConnection->EnqueueSendMessage(MakeShared<SessionPing>(++_pings.LastSentId));
        _pings.LastSentAt = Uptime();
    } else if (const auto* pong = message.As<SessionPong>()) {
        _pings.LastAnsweredId = pong->Id;
    } else if (const auto* update = message.As<UpdateScheduledMaintenanceMode>()) {
        _scheduledMaintenance = update->ScheduledMaintenanceMode;
        PublishMaintenanceSchedule();
    } else if (const auto* response = message.As<Handshake::LoginResponse>()) {
        _connectionOptions = response->Options;
    }
}

void SupervisionLoop::HandleSessionError() {
    const Shared<ConnectionState> error = TranslateConnectionError();
    _log.Debug("Failure during session. {Error}, causes {State}", *_attempt.ConnectionError, *error);

    const int32_t maxReconnects = _config.ReconnectAttemptsMaxCount;
    // Only a transient error leads to a reconnect, and only if the limit is unlimited or above
    // zero. With a limit of 0 the same error goes to the game as the final state.
    if (error.As<TransientError>() && (maxReconnects == ConnectionConfig::Unlimited || maxReconnects > 0)) {
        _owner._state = MakeShared<Connecting>(0);
        // This only chooses what runs next. `RunSession` still goes on to its last yield, so the
        // remaining messages are delivered before the wait begins.
        GoTo(&SupervisionLoop::WaitToReconnect);
    } else if (!error.As<TerminalError::InMaintenance>()) {
        _owner._state = TranslateConnectionErrorForUser(error);
    } else if (_scheduledMaintenance) {
        // The announced schedule supplies the start and the estimated end. Without one,
        // maintenance is taken to begin now, with no known end.
        EnterMaintenance(_scheduledMaintenance->StartAt, EstimatedEndOf(*_scheduledMaintenance));
    } else {
        EnterMaintenance(VantTime::Now(), nullptr);
    }
}

// During login a schedule is only stored; the hook hears of it when the session starts, and from
// then on at each resume and update.
void SupervisionLoop::PublishMaintenanceSchedule() {
    _owner._sdkHook.OnScheduledMaintenanceModeUpdated(
        _scheduledMaintenance ? MaintenanceModeState::CreateUpcoming(_scheduledMaintenance->StartAt,
                                                                     EstimatedEndOf(*_scheduledMaintenance))
                              : MaintenanceModeState::CreateNotScheduled());
}

void SupervisionLoop::ReportSlowPong() {
    // A ping is reported once at most, although this runs on every pass while its pong is missing.
    if (!_pings.IsUnanswered() || _pings.LastReportedId == _pings.LastSentId) return;
    if (_pings.NumIncidentsReported >= _config.MaxSessionPingPongDurationIncidentsPerSession) return;

    const ApplicationPauseState& pause = _services.Pause;
    // A pause that began at 12:00:00 and lasted 20 s holds back reports up to and including
    // 12:00:25.
    if (VantTime::Now() <= pause.LastPauseBeganAt + pause.LastPauseDuration + PauseRecoveryTime) return;

    const VantDuration roundtrip = _serverConnection->Statistics().DurationToConnected;
    const VantDuration elapsed = Uptime() - _pings.LastSentAt;
    // The time to connect serves as the normal delay of this network. With 200 ms for it and a
    // threshold of 5 s, a pong is slow once more than 5.2 s have passed.
    if (elapsed <= roundtrip + _config.SessionPingPongDurationIncidentThreshold) return;

    if (const auto incidents = _services.Incidents.lock()) {
        incidents->ReportSessionPingPongDurationThresholdExceeded(_owner._delegate.GetLoginDebugDiagnostics(true),
                                                                  roundtrip, _serverConnection->CurrentGateway(),
                                                                  _sessionToken, _pings.LastSentId, elapsed);
    }
    // Marked and counted even when the incident tracker no longer exists, so the same ping is not
    // taken up again on the next pass.
    _pings.LastReportedId = _pings.LastSentId;
    ++_pings.NumIncidentsReported;
}

} // namespace Vantor
