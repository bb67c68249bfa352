#include "sdk/connection/supervisor/supervision_loop.h"

#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/time/wall_clock.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

PlayerTimeZoneInfo DeviceTimeZone() {
    const WallClock& clock = WallClock::Current();
    return {clock.LocalUtcOffset(clock.UtcNow())};
}

} // namespace

SupervisionLoop::SupervisionLoop(VantorConnection& owner)
    : _owner(owner),
      _services(owner._services),
      _config(owner.Config),
      _scheduler(_services.Network.Tasks),
      _log(owner._log),
      _transportSeries(new TransportSeries{static_cast<uint32_t>(EntropySource::Current().NextUInt64())}),
      _resources(_services.Localization, _log) {}

std::optional<SupervisionLoop::Marker> SupervisionLoop::Step() {
    _isBeingStepped = true;
    try {
        const std::optional<Marker> marker = _steps.Next();
        _isBeingStepped = false;
        return marker;
    } catch (...) {
        _isBeingStepped = false;
        _steps = {};
        throw;
    }
}

void SupervisionLoop::Stop(bool flushEnqueuedMessages) {
    _cancellation.Cancel();
    _steps = {};
    if (flushEnqueuedMessages && _serverConnection && _owner.Status() == ConnectionStatus::Connected) {
        _log.Info("signaled connection to close, waiting");
        _scheduler.BlockUntilDone(_serverConnection->EnqueueCloseAsync(), _config.CloseFlushTimeout);
    }
    End();
}

SupervisionLoop::Steps SupervisionLoop::Run() {
    while (const Phase phase = std::exchange(_nextPhase, nullptr)) {
        for (const Marker marker : (this->*phase)()) co_yield marker;
    }
    End();
}

SupervisionLoop::Steps SupervisionLoop::Begin() {
    _owner._statistics = {};
    _owner._state = MakeShared<Connecting>(0);

    if (_owner._endpoint.IsOfflineMode()) {
        *_networkProbeResult = true;
    } else {
        RunNetworkProbeAsync(_scheduler, _services.Http, _owner._logForwardingChannel,
                             _owner._endpoint.CdnBaseUrl.OrEmpty(), _networkProbeCancellation.Token(),
                             _networkProbeResult);
    }

    if (_owner._credentialsPendingIOError) {
        _log.Debug("Failure while updating credentials to disk.");
        co_return FailWith(MakeShared<TerminalError::NoFreeDiskSpace>(), &SupervisionLoop::GiveUp);
    }
    GoTo(&SupervisionLoop::AwaitSession);
}

void SupervisionLoop::FailWith(Shared<ConnectionState> error, Phase next) {
    _finalError = std::move(error);
    GoTo(next);
}

void SupervisionLoop::StartAttempt() {
    DisposeServerConnection();
    _resources.DropDownloads();
    _attempt = {.StartedAt = Uptime(), .AnnouncedPauseStatus = CurrentPauseStatus()};

    ServerConnection::Setup setup = MakeSetup();
    PublishLoginDiagnostics();
    _serverConnection = ServerConnection::Create(_scheduler, std::move(setup));
    _services.Dispatcher.SetConnection(&_owner);
}

ServerConnection::Setup SupervisionLoop::MakeSetup() {
    IVantorConnectionDelegate& delegate = _owner._delegate;
    const bool isOffline = _owner._endpoint.IsOfflineMode();

    ServerConnection::Setup setup{.Log = _owner._logForwardingChannel};
    setup.Config = {
        .SessionResumptionAttemptMaxDuration = _config.SessionResumptionAttemptMaxDuration,
        .SessionResumptionAttemptConnectionInterval = _config.SessionResumptionAttemptConnectionInterval,
        .ConnectTimeout = _config.ConnectTimeout,
        .CommitIdCheckRule = _config.CommitIdCheckRule,
        .DeviceModel = _services.DeviceModel,
        .LoginGamePayload = delegate.GetLoginPayload(),
        .SessionStartGamePayload = delegate.GetSessionStartRequestPayload(),
    };
    setup.Endpoint = _owner._endpoint;
    if (isOffline) {
        setup.CreateTransport = [&delegate, options = _owner._offlineOptions](const auto&...) {
            return delegate.CreateOfflineTransport(options);
        };
    } else {
        setup.CreateTransport = MakeOnlineTransportFactory(_services, _config, setup.Log, _transportSeries);
    }

    const DeviceCredentials& device = _owner._credentials;
    setup.Credentials = {device.DeviceId, device.AuthToken, device.PlayerId, false,
                         delegate.GetSocialAuthLoginCredentials()};
    if (const auto& claim = setup.Credentials.SocialAuthClaim) {
        _log.Debug("Using social authentication credentials: platform={Platform}, userId={UserId}", claim->Platform(),
                   claim->ClaimedUserId);
    }

    setup.BuildVersion = _services.BuildVersion;
    setup.SupportedLogicVersions = _services.CoreOptions.SupportedLogicVersions;
    setup.FullProtocolHash = VantSerializerTypeRegistry::Instance().FullProtocolHash();
    setup.ResourceProposal = _resources.GetResourceProposal();
    setup.PauseStatus = _attempt.AnnouncedPauseStatus;
    setup.GetTimeZoneInfo = DeviceTimeZone;
    setup.GetDebugDiagnostics = [relay = _loginDiagnostics](bool) { return relay->Read(); };
    setup.EarlyMessageFilter = [&dispatcher = _services.Dispatcher](const MessagePtr& message) {
        return dispatcher.InterceptMessage(message);
    };
    setup.EnableWatchdog = !isOffline;
    setup.ReportWatchdogViolation = [tracker = _services.Incidents] {
        if (const auto incidents = tracker.lock()) incidents->ReportWatchdogDeadlineExceededError();
    };
    if (const auto* connecting = _owner._state.As<Connecting>()) {
        setup.InitialGatewayAnomalyCount = connecting->ConnectionAttempt;
    }
    return setup;
}

void SupervisionLoop::PublishLoginDiagnostics() {
    // Once the session has started, any further login of this attempt resumes it.
    _loginDiagnostics->Publish(_owner._delegate.GetLoginDebugDiagnostics(_attempt.IsLoggedIn), _serverConnection);
}

std::vector<MessagePtr> SupervisionLoop::ReceiveMessages() {
    PublishLoginDiagnostics();

    std::vector<MessagePtr> messages;
    _attempt.ConnectionError = _serverConnection->ReceiveMessages(messages);
    _attempt.QosMonitor.ProcessMessages(messages, _serverConnection->IsLoggedIn());
    if (!messages.empty()) _latestMessagesTimestamp = VantTime::Now();
    _owner._statistics.CurrentConnection.NetworkProbeStatus = _networkProbeResult->load();
    return messages;
}

void SupervisionLoop::DisposeServerConnection() {
    // Dropping it would not do: one of its own callbacks may be holding it on another thread.
    if (const auto connection = std::exchange(_serverConnection, nullptr)) connection->Dispose();
}

void SupervisionLoop::End() {
    if (std::exchange(_hasEnded, true)) return;

    _log.Info("Connection terminated");
    DisposeServerConnection();
    _resources.DropDownloads();
    _services.Dispatcher.SetConnection(nullptr);
    _networkProbeCancellation.Cancel();
}

ClientAppPauseStatus SupervisionLoop::CurrentPauseStatus() const {
    switch (_services.Pause.Status) {
        case ApplicationPauseStatus::Pausing: return ClientAppPauseStatus::Paused;
        case ApplicationPauseStatus::ResumedFromPauseThisFrame: return ClientAppPauseStatus::Unpausing;
        case ApplicationPauseStatus::Running: break;
    }
    return ClientAppPauseStatus::Running;
}

} // namespace Vantor
