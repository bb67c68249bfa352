/*
 * Holds what the game sees of its connection, such as state, statistics and endpoint, while a
 * `SupervisionLoop` does the work behind it. `Connect` creates the loop and takes its first step,
 * `InternalUpdate` steps it further, and closing stops and drops it. Messages that the loop
 * releases go to the dispatcher, or into a queue while dispatch is suspended. Listeners may close
 * or reconnect in the middle of an update, so the update keeps comparing the loop it is stepping
 * with the current one.
 */
#include "sdk/connection/supervisor/vantor_connection.h"

#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/supervision_loop.h"
#include "sdk/core/logging/log_handler_forwarding_buffer.h"
#include "sdk/core/logging/vantor_logs.h"

namespace Vantor {
namespace {

constexpr int MaxForwardedLogEvents = 100;
constexpr VantDuration LogAutoflushDelay = VantDuration::FromSeconds(5);

} // namespace

// Members are initialised in the order in which the class declares them, not in the order written
// here. `_cdnAddress` reads `_endpoint`, and the forwarding channel needs its buffer, so these
// must stay declared in that order. The CDN address assumes IPv4 until a handshake shows which
// family works.
VantorConnection::VantorConnection(ConnectionServices services, ServerEndpoint initialEndpoint, ConnectionConfig config,
                                   IVantorConnectionDelegate& delegate, IVantorConnectionSDKHook& sdkHook,
                                   VantorOfflineOptions offlineOptions)
    : Config(config),
      _services(std::move(services)),
      _delegate(delegate),
      _sdkHook(sdkHook),
      _offlineOptions(std::move(offlineOptions)),
      _log(_services.Logs.Network),
      _logForwardingBuffer(std::make_shared<LogHandlerForwardingBuffer>(_services.Network.Tasks, _log,
                                                                        MaxForwardedLogEvents, LogAutoflushDelay)),
      _logForwardingChannel(_log.Name(), _logForwardingBuffer),
      _state(MakeShared<NotConnected>()),
      _endpoint(std::move(initialEndpoint)),
      _cdnAddress(_endpoint.IsOfflineMode() ? VantorCdnAddress::Empty
                                            : VantorCdnAddress::Create(_endpoint.CdnBaseUrl, true)) {
    _delegate.Init();
    LoadCredentials();
}

VantorConnection::~VantorConnection() {
    if (_supervisionLoop) _supervisionLoop->Stop(false);
}

void VantorConnection::Connect() {
    if (_supervisionLoop) throw InvalidOperationException("must be NotConnected to call Connect(). See Reconnect()");

    _messageDispatchSuspended = false;
    _supervisionLoop = std::make_shared<SupervisionLoop>(*this);
    // The first step is taken here and not at the next update. The loop is stored beforehand, so a
    // callback from within this step that tries to close finds it and is refused.
    _supervisionLoop->Step();
}

void VantorConnection::Close(bool flushEnqueuedMessages) {
    CloseWithState(flushEnqueuedMessages, MakeShared<NotConnected>(), DisconnectNotice::AtNextUpdate);
}

void VantorConnection::CloseWithError(bool flushEnqueuedMessages, ConnectionStatePtr error) {
    if (!error) throw ArgumentNullException("error");
    CloseWithState(flushEnqueuedMessages, std::move(error), DisconnectNotice::AtNextUpdate);
}

void VantorConnection::Reconnect(bool flushEnqueuedMessages) {
    // The notice must go out before `Connect` starts the new attempt; left for the next update, it
    // would reach listeners when that attempt is already under way.
    CloseWithState(flushEnqueuedMessages, MakeShared<NotConnected>(), DisconnectNotice::AtOnce);
    Connect();
}

void VantorConnection::CloseWithState(bool flushEnqueuedMessages, ConnectionStatePtr newState,
                                      DisconnectNotice notice) {
    if (const auto loop = _supervisionLoop) {
        // Tested before anything is changed, so a refused call leaves the loop, the state and the
        // queue untouched.
        if (loop->IsBeingStepped()) {
            throw InvalidOperationException(
                "cannot Close() during Update(). (e.g. from Connection Update() callback).");
        }
        // Comes before `Stop`, so that what the delegate still holds back can be handed to the
        // connection in time for its flush.
        if (flushEnqueuedMessages) _delegate.FlushPendingMessages();
        loop->Stop(flushEnqueuedMessages);
        _supervisionLoop.reset();
    }

    // The new state is in place before the notice goes out, so a listener reads the state after
    // the close. Only a connection that was `Connected` gives a notice; closing a second time
    // finds `NotConnected` and adds none.
    if (std::exchange(_state, std::move(newState))->Status() == ConnectionStatus::Connected) {
        const MessagePtr disconnected = MakeShared<DisconnectedFromServer>();
        if (notice == DisconnectNotice::AtOnce) {
            _services.Dispatcher.OnReceiveMessage(disconnected);
        } else {
            _suspendedDispatchMessages.push_back(disconnected);
        }
    }

    _messageDispatchSuspended = false;
    // Closing with an error keeps the statistics of the failed connection readable, unless the
    // state passed in is itself `NotConnected`.
    if (Status() == ConnectionStatus::NotConnected) _statistics = {};
}

void VantorConnection::InternalUpdate() {
    _delegate.Update();
    // Flushed on both sides of the step: first what was buffered since the last update, then what
    // the step itself added, so that it need not wait for another frame.
    _logForwardingBuffer->FlushBufferedToSink();
    UpdateSupervisor();
    _logForwardingBuffer->FlushBufferedToSink();
}

void VantorConnection::UpdateSupervisor() {
    DispatchSuspendedMessages();

    // This copy keeps the loop alive when a listener closes the connection, and lets the checks
    // below notice that it has been replaced. It is taken after the first dispatch, so a reconnect
    // made there is already stepped in this update.
    const std::shared_ptr<SupervisionLoop> loop = _supervisionLoop;
    std::optional<SupervisionLoop::Marker> marker;
    while (loop && loop == _supervisionLoop && marker != SupervisionLoop::Marker::UpdateComplete) {
        marker = loop->Step();
        if (!marker) return;

        // Older messages go first. A listener may have lifted the suspension, and the newly
        // released ones must not overtake those in the queue.
        DispatchSuspendedMessages();
        for (const MessagePtr& message : loop->TakeReleasedMessages()) {
            // A listener has closed the connection, and the rest of its messages go with it.
            if (loop != _supervisionLoop) return;
            // Asked for each message, because a listener may suspend dispatch midway: if A, B and
            // C are released and A's listener suspends, B and C are queued in that order.
            if (_messageDispatchSuspended) {
                _suspendedDispatchMessages.push_back(message);
            } else {
                _services.Dispatcher.OnReceiveMessage(message);
            }
        }
    }
}

void VantorConnection::DispatchSuspendedMessages() {
    while (!_messageDispatchSuspended && !_suspendedDispatchMessages.empty()) {
        // Taken out of the queue before it is dispatched, since the listener may close the
        // connection and so append to the same queue.
        const MessagePtr message = std::move(_suspendedDispatchMessages.front());
        _suspendedDispatchMessages.pop_front();
        _services.Dispatcher.OnReceiveMessage(message);
    }
}

ServerConnection* VantorConnection::CurrentServerConnection() const {
    return _supervisionLoop ? _supervisionLoop->CurrentServerConnection() : nullptr;
}

bool VantorConnection::SendToServer(const MessagePtr& message) {
    ServerConnection* connection = CurrentServerConnection();
    return connection && connection->EnqueueSendMessage(message);
}

Task<> VantorConnection::TryEnqueueTransportWriteFence() {
    ServerConnection* connection = CurrentServerConnection();
    return connection ? connection->TryEnqueueTransportWriteFence() : Task<>();
}

void VantorConnection::InternalOnApplicationPause(VantDuration pauseTerminationDelay) {
    ServerConnection* connection = CurrentServerConnection();
    // A connection exists only within a loop, which is why `_supervisionLoop` can be used below
    // without a test of its own.
    if (!connection) return;
    connection->OnApplicationPause(pauseTerminationDelay);
    // No frame may follow for a long time.
    _supervisionLoop->PublishLoginDiagnostics();
}

void VantorConnection::InternalOnApplicationResume() {
    if (ServerConnection* connection = CurrentServerConnection()) connection->OnApplicationResume();
}

std::optional<VantDuration> VantorConnection::JustEndedPauseDuration() const {
    if (_services.Pause.Status != ApplicationPauseStatus::ResumedFromPauseThisFrame) return std::nullopt;
    return _services.Pause.LastPauseDuration;
}

bool VantorConnection::ShouldEndSessionDueToRecentPause() const {
    // An empty optional compares as less than any value, so without a pause that ended in this
    // frame the answer is false. With a maximum of 60 s, a pause of 60 s keeps the session and one
    // of 61 s ends it.
    return JustEndedPauseDuration() > _services.Pause.MaxDuration;
}

bool VantorConnection::ShouldMaskSimpleErrorDueToRecentPause() const {
    return JustEndedPauseDuration() > Config.MaxNonErrorMaskingPauseDuration;
}

} // namespace Vantor
