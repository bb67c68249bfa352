// What the SDK does in each frame, and when the application pauses and resumes.
#include "sdk/connection/runtime/sdk_runtime.h"

namespace Vantor {
namespace {

/// How long a pause may be held up for the last messages to leave.
constexpr VantDuration SuspendFlushTimeout = VantDuration::FromMilliseconds(100);
/// A wait is counted in whole milliseconds; less than one is not worth blocking for.
constexpr VantDuration ShortestSuspendFlushWait = VantDuration::FromMilliseconds(1);

template <class... Kinds>
bool IsAnyOf(const ConnectionStatePtr& state) {
    return (state.As<Kinds>() || ...);
}

/// The errors that are left out are the ordinary ends of a session.
bool IsReportable(const ConnectionStatePtr& state) {
    return IsAnyOf<TerminalError, TransientError>(state) &&
           !IsAnyOf<TerminalError::InMaintenance, TerminalError::WrongAuthenticationMethod,
                    TransientError::SessionLostInBackground, TransientError::ReconnectRequired>(state);
}

} // namespace

Event<>& SdkRuntime::MaintenanceModeChanged() {
    static Event<> changed;
    return changed;
}

void SdkRuntime::Update() {
    if (!Run) return;

    Run->IncidentTracker->Update();
    CloseIfSuspendedTooLong();
    Connection()->InternalUpdate();
    // A message listener may have stopped the SDK.
    if (!Run) return;

    ReportConnectionError();
    AnnounceMaintenanceMode();
    AwaitFlushBeforeSuspend();
}

void SdkRuntime::CloseIfSuspendedTooLong() {
    VantorConnection& connection = *Connection();
    if (!IsAnyOf<Connecting, Connected>(connection.State())) return;

    const VantDuration limit = Pause.State().Status == ApplicationPauseStatus::Running
                                   ? connection.Config.MaxSessionRetainingFrameDuration
                                   : Pause.State().MaxDuration;
    if (VantTime::Now() - Pause.PreviousEndOfTheFrameAt() <= limit) return;
    connection.CloseWithError(/*flushEnqueuedMessages=*/false, MakeShared<TransientError::AppTooLongSuspended>());
}

void SdkRuntime::ReportConnectionError() {
    const ConnectionStatePtr state = Connection()->State();
    if (!IsReportable(state)) {
        _indicentReportedForCurrentError = false;
        // A suppression waits, through the frames in which the connection is still winding down, for the state that
        // it ends in.
        if (!IsAnyOf<Connecting, Connected>(state)) _suppressIncidentForNextError = false;
        return;
    }
    if (std::exchange(_indicentReportedForCurrentError, true)) return;
    if (std::exchange(_suppressIncidentForNextError, false)) return;
    Run->IncidentTracker->ReportNetworkError(Connection()->DescribeForIncident(*state));
}

void SdkRuntime::AnnounceMaintenanceMode() {
    if (!std::exchange(_maintenanceModeChanged, false)) return;
    try {
        MaintenanceModeChanged().Invoke();
    } catch (const std::exception& error) {
        _log.Error("MaintenanceModeChanged handler failed with {0}", DescribeException(error));
    }
}

void SdkRuntime::AwaitFlushBeforeSuspend() {
    const std::optional<PendingFlush> flush = std::exchange(_pendingFlushBeforeAppSuspend, std::nullopt);
    if (!flush) return;

    Scheduler& scheduler = *Components->Services.Scheduler;
    const VantDuration remaining = flush->Deadline - scheduler.Uptime();
    if (remaining < ShortestSuspendFlushWait || scheduler.BlockUntilDone(flush->Fence, remaining)) return;
    _log.Warning("Network flush on before app suspend is taking too much time. Will not block suspend any further.");
}

void SdkRuntime::OnEndOfFrame() {
    const VantDuration frameDuration = VantTime::Now() - Pause.PreviousEndOfTheFrameAt();
    Pause.EndFrame(DefaultMaxPauseDuration());

    if (Run && Run->IncidentUploader) {
        const auto milliseconds = static_cast<float>(std::max<int64_t>(frameDuration.Milliseconds, 0));
        Run->IncidentUploader->Update(IsConnected(), milliseconds / 1000);
    }
    if (std::exchange(_pendingClientUnpausedMessage, false) && IsConnected()) {
        Connection()->SendToServer(MakeShared<ClientLifecycleHintUnpaused>());
    }

    VantorSDK::Jobs().RunFrame(_log);
    if (Components) Components->Services.Scheduler->RunMainThreadWork();
}

void SdkRuntime::OnApplicationPause() {
    if (!Pause.TryPause(DefaultMaxPauseDuration()) || !Connection()) return;

    FlushPendingMessages();
    const ApplicationPauseState& pause = Pause.State();
    if (IsConnected()) {
        Connection()->SendToServer(MakeShared<ClientLifecycleHintPausing>(pause.DeclaredMaxDuration, pause.Reason));
    }
    if (const Task<> fence = Connection()->TryEnqueueTransportWriteFence()) {
        _pendingFlushBeforeAppSuspend = {fence, Components->Services.Scheduler->Uptime() + SuspendFlushTimeout};
    }
    if (Run) Connection()->InternalOnApplicationPause(pause.MaxDuration);
}

void SdkRuntime::OnApplicationResume() {
    if (!Pause.TryResume() || !Run) return;

    Connection()->InternalOnApplicationResume();
    if (IsConnected()) {
        Connection()->SendToServer(MakeShared<ClientLifecycleHintUnpausing>());
        _pendingClientUnpausedMessage = true;
    }
}

void SdkRuntime::FlushPendingMessages() {
    // After `Stop` the delegate may refer to a client that is gone.
    if (!Run || !Connection()) return;
    try {
        Connection()->Delegate().FlushPendingMessages();
    } catch (const std::exception& error) {
        _log.Warning("Error while flushing messages: {ex}", DescribeException(error));
    }
}

VantDuration SdkRuntime::DefaultMaxPauseDuration() const {
    return (Connection() ? Connection()->Config : ConnectionConfig()).MaxSessionRetainingPauseDuration;
}

void SdkRuntime::OnScheduledMaintenanceModeUpdated(const MaintenanceModeState& maintenanceMode) {
    _maintenanceModeChanged |= std::exchange(MaintenanceMode, maintenanceMode) != maintenanceMode;
}

void SdkRuntime::OnSessionStarted(const SessionProtocol::SessionStartSuccess& sessionStart) {
    ActiveExperiments.Clear();
    for (const SessionProtocol::ActiveExperimentInfo& experiment : sessionStart.ActiveExperiments.OrEmpty()) {
        ActiveExperiments.AddOrReplace(experiment.ExperimentId,
                                       ExperimentMembershipStatus::FromSessionInfo(experiment));
    }
}

} // namespace Vantor
