// An attempt, from its first byte until its session has started.
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/supervisor/supervision_loop.h"

namespace Vantor {

// Runs as a coroutine, one pass per step, in a fixed order: received messages, the connection's
// own error, deadlines and downloads, and last the move to a running session. A failure found in a
// message therefore wins over a connection error noticed in the same pass.
SupervisionLoop::Steps SupervisionLoop::AwaitSession() {
    StartAttempt();
    while (true) {
        for (const MessagePtr& message : ReceiveMessages()) {
            if (auto error = HandleLoginMessage(message)) {
                co_return FailWith(error, &SupervisionLoop::ReportSessionStartFailure);
            }
            // Messages handled here are kept too, not just the unknown ones. Once the session
            // starts, `AnnounceSessionStart` releases them in this order, so the game sees the
            // login messages before those of the session.
            _attempt.DelayedLoginMessages.push_back(message);
        }
        // Tested before `IsLoggedIn`: a connection that started its session and broke within the
        // same pass counts as a failed attempt and never enters `RunSession`.
        if (_attempt.ConnectionError) co_return GoTo(&SupervisionLoop::HandleConnectFailure);
        if (auto error = CheckSessionStartProgress()) {
            co_return FailWith(error, &SupervisionLoop::ReportSessionStartFailure);
        }
        if (_attempt.IsLoggedIn) co_return GoTo(&SupervisionLoop::RunSession);

        // With an attempt started at 100 s and a delay of 5 s, the status check is wanted from 105
        // s on, and only while the handshake is still outstanding.
        const bool isSlow = Uptime() >= _attempt.StartedAt + _config.ServerStatusHintCheckDelay;
        if (isSlow && !_attempt.IsConnected) EnsureStatusCheck();
        if (_statusCheck.IsDone()) {
            _attempt.ServerStatusHintHandled = true;
            if (TryEnterMaintenanceFromHint()) co_return;
        }
        co_yield Marker::UpdateComplete;
    }
}

// Null means that the attempt goes on; a state means that it is over, and the caller fails with
// it. Of the messages handled here, only transport info and a session start can end the attempt.
Shared<ConnectionState> SupervisionLoop::HandleLoginMessage(const MessagePtr& message) {
    if (const auto* wrapper = message.As<MessageTransportInfoWrapperMessage>()) return HandleLoginInfo(wrapper->Info);
    if (const auto* start = message.As<SessionProtocol::SessionStartSuccess>()) return HandleSessionStart(*start);

    if (const auto* connected = message.As<ConnectedToServer>()) {
        HandleHandshake(*connected);
    } else if (const auto* update = message.As<UpdateScheduledMaintenanceMode>()) {
        _scheduledMaintenance = update->ScheduledMaintenanceMode;
    } else if (const auto* response = message.As<Handshake::LoginResponse>()) {
        _connectionOptions = response->Options;
    }
    return nullptr;
}

Shared<ConnectionState> SupervisionLoop::HandleLoginInfo(const TransportInfoPtr& info) {
    if (const auto* hello = info.As<GotServerHello>()) {
        _owner._latestServerVersion = hello->ServerHello.ServerVersion;
    } else if (const auto* mismatch = info.As<FullProtocolHashMismatchInfo>()) {
        _owner._delegate.OnFullProtocolHashMismatch(mismatch->ClientProtocolHash, mismatch->ServerProtocolHash);
    } else if (const auto* correction = info.As<ResourceCorrectionInfo>()) {
        // The server has answered, so its deadline is lifted while the downloads run, however long
        // they take. `CheckSessionStartProgress` sets a new one when it asks for the session
        // again.
        _attempt.SessionInitRequestTimeoutAt.reset();
        _resources.BeginDownloads(correction->ResourceCorrection, _owner.Downloader(), _cancellation.Token());
    } else if (const auto* credentials = info.As<LoginCredentialsChangedInfo>()) {
        if (_owner.HandleCredentialsChanged(*credentials)) return nullptr;
        _log.Debug("Failure while writing credentials to disk.");
        return MakeShared<TerminalError::NoFreeDiskSpace>();
    }
    return nullptr;
}

void SupervisionLoop::HandleHandshake(const ConnectedToServer& connected) {
    // The CDN is best reached over the IP family that has just worked for the server.
    ServerEndpoint& endpoint = _owner._endpoint;
    _owner._cdnAddress = endpoint.IsOfflineMode() ? VantorCdnAddress::Empty
                                                  : VantorCdnAddress::Create(endpoint.CdnBaseUrl, connected.IsIPv4);
    _owner._sdkHook.OnCurrentCdnAddressUpdated(_owner._cdnAddress);
    endpoint.CdnBaseUrl = _owner._cdnAddress.PrimaryBaseUrl();

    _owner._latestTlsPeerDescription = connected.TlsPeerDescription;
    _owner._statistics.CurrentConnection.HasCompletedHandshake = true;
    _attempt.IsConnected = true;
    // The wait for the session counts from the handshake, not from the start of the attempt: a
    // handshake at 12 s with a timeout of 30 s gives a deadline at 42 s.
    _attempt.SessionInitRequestTimeoutAt = Uptime() + _config.ServerSessionInitTimeout;
    _owner._delegate.OnHandshakeComplete();
}

Shared<ConnectionState> SupervisionLoop::HandleSessionStart(const SessionProtocol::SessionStartSuccess& sessionStart) {
    // Tested before anything is changed, so a refused start leaves `IsLoggedIn`, the session token
    // and the maintenance schedule as they were.
    if (!_resources.HasConfigArchive()) {
        using Failed = TransientError::ConfigFetchFailed;
        const InvalidOperationException cause("The server started a session without naming its config");
        return MakeShared<Failed>(std::make_exception_ptr(cause), Failed::FailureSource::Activation);
    }

    _attempt.IsLoggedIn = true;
    _attempt.SessionInitRequestTimeoutAt.reset();
    _scheduledMaintenance = sessionStart.ScheduledMaintenanceMode;
    _sessionToken = sessionStart.SessionToken;
    _owner._sdkHook.OnSessionStarted(sessionStart);

    auto [config, info] = _resources.ImportConfig(sessionStart);
    // Stored before the delegate is called, so that its callback can already read the new info
    // from the connection. The `Connected` state follows later, from `AnnounceSessionStart`.
    _owner._latestGameConfigInfo = std::move(info);
    _owner._delegate.OnSessionStarted(sessionStart.LogicVersion, std::move(config));
    return nullptr;
}

Shared<ConnectionState> SupervisionLoop::CheckSessionStartProgress() {
    // An empty deadline means that no answer is due from the server: before the handshake, during
    // downloads and after the session start.
    if (_attempt.SessionInitRequestTimeoutAt && Uptime() >= *_attempt.SessionInitRequestTimeoutAt) {
        _log.Debug("Timeout while waiting for session init response from server.");
        return MakeShared<TransientError::Timeout>(TransientError::Timeout::TimeoutSource::Stream);
    }

    const SessionResourceTracker::PollResult downloads = _resources.Poll();
    if (downloads.IsCorrectionServed) {
        // Remembered as what the server was last told. `AnnounceSessionStart` compares it with the
        // pause status of that moment and sends a hint if the two differ.
        _attempt.AnnouncedPauseStatus = CurrentPauseStatus();
        _serverConnection->RetrySessionStart(_resources.GetResourceProposal(), _attempt.AnnouncedPauseStatus);
        _attempt.SessionInitRequestTimeoutAt = Uptime() + _config.ServerSessionInitTimeout;
    }
    return downloads.Error;
}

} // namespace Vantor
