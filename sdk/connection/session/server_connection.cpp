#include "sdk/connection/session/server_connection.h"

#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/transport/server_gateway_scheduler.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {
namespace {

template <class... Errors>
bool IsAnyOf(const TransportError& error) {
    return (dynamic_cast<const Errors*>(&error) || ...);
}

/// The network failed, as opposed to the server refusing or talking nonsense.
bool PermitsResumption(const TransportError& error) {
    return IsAnyOf<CouldNotConnectError, TlsError, StreamClosedError, StreamIOFailedError, StreamExecutorError,
                   TimeoutError>(error);
}

int32_t& CounterFor(const TransportError& error, LoginServerConnectionDebugDiagnostics& counters) {
    if (IsAnyOf<StreamClosedError>(error)) return counters.StreamClosedErrors;
    if (IsAnyOf<StreamIOFailedError>(error)) return counters.StreamIOFailedErrors;
    if (IsAnyOf<StreamExecutorError>(error)) return counters.StreamExecutorErrors;
    if (IsAnyOf<ConnectTimeoutError>(error)) return counters.ConnectTimeoutErrors;
    if (IsAnyOf<HeaderTimeoutError>(error)) return counters.HeaderTimeoutErrors;
    if (IsAnyOf<ReadTimeoutError>(error)) return counters.ReadTimeoutErrors;
    if (IsAnyOf<WriteTimeoutError>(error)) return counters.WriteTimeoutErrors;
    return counters.OtherErrors;
}

} // namespace

ServerConnection::ServerConnection(Scheduler& scheduler, Setup setup)
    : _scheduler(scheduler),
      _log(setup.Log),
      _setup(std::move(setup)),
      _currentGateway(
          ServerGatewayScheduler::SelectGatewayWithAnomalyCount(_setup.Endpoint, _setup.InitialGatewayAnomalyCount)),
      _previousUpdateAt(scheduler.Uptime()) {}

std::shared_ptr<ServerConnection> ServerConnection::Create(Scheduler& scheduler, Setup setup) {
    std::shared_ptr<ServerConnection> connection(new ServerConnection(scheduler, std::move(setup)));
    const Lock lock(connection->_mutex);
    connection->SetupTransport(std::nullopt);
    return connection;
}

ServerConnection::~ServerConnection() {
    Dispose();
}

void ServerConnection::Dispose() {
    const Lock lock(_mutex);
    Release(nullptr);
}

TransportErrorPtr ServerConnection::ReceiveMessages(std::vector<MessagePtr>& messages) {
    const Lock lock(_mutex);
    CheckWatchdogs();
    messages.insert(messages.end(), _incomingMessages.begin(), _incomingMessages.end());
    _incomingMessages.clear();
    return _incomingError;
}

void ServerConnection::SetupTransport(std::optional<VantDuration> maxConnectTimeout) {
    _connectionStartTime = VantTime::Now();
    _connectionStartedAt = _scheduler.Uptime();
    _watchdog = DeadlineIn(_setup.Config.ConnectTimeout + WatchdogMargin);

    const auto transport = _transport = _setup.CreateTransport(_currentGateway, maxConnectTimeout);
    // An event that was already being raised can still arrive from a transport that has been replaced.
    const auto forwardTo = [&](auto handler) {
        return [handler, weakSelf = weak_from_this(), source = transport.get()](const auto&... args) {
            const auto self = weakSelf.lock();
            if (!self) return;
            const Lock lock(self->_mutex);
            if (self->_transport.get() == source) std::invoke(handler, *self, args...);
        };
    };
    transport->SetDebugDiagnosticsRef(_transportDiagnostics);
    _transportEvents += transport->OnConnect.Subscribe(forwardTo(&ServerConnection::HandleOnConnect));
    _transportEvents += transport->OnError.Subscribe(forwardTo(&ServerConnection::HandleOnError));
    _transportEvents += transport->OnReceive.Subscribe(forwardTo(&ServerConnection::HandleOnReceive));
    _transportEvents += transport->OnInfo.Subscribe(forwardTo(&ServerConnection::HandleOnInfo));

    EnqueueInfo(MakeShared<TransportLifecycleInfo>(true));
    transport->Open();
    ++_connDiagnostics.TransportsCreated;
}

void ServerConnection::DisposeTransport() {
    const auto transport = std::exchange(_transport, nullptr);
    if (!transport) return;
    transport->SetDebugDiagnosticsRef(nullptr);
    _transportEvents.Clear();
    transport->Dispose();
}

void ServerConnection::SendDirectly(const MessagePtr& message) {
    // The offline transport answers from inside the call, and an answer can end the connection.
    if (const auto transport = _transport) transport->EnqueueSendMessage(message);
}

void ServerConnection::EnqueueInfo(TransportInfoPtr info) {
    _incomingMessages.push_back(MakeShared<MessageTransportInfoWrapperMessage>(std::move(info)));
}

void ServerConnection::HandleOnReceive(const MessagePtr& message) {
    switch (_handshakePhase) {
        case ServerHandshakePhase::InSession: HandleSessionMessage(*message); break;
        case ServerHandshakePhase::WaitingForSessionHandshakeCompletion: HandleSessionHandshakeMessage(*message); break;
        case ServerHandshakePhase::WaitingForLoginCompletion: HandleLoginMessage(*message); break;
        case ServerHandshakePhase::NotConnected:
        case ServerHandshakePhase::Error: break;
    }

    if (_handshakePhase == ServerHandshakePhase::Error) return;
    if (_setup.EarlyMessageFilter && _setup.EarlyMessageFilter(message)) return;
    _incomingMessages.push_back(message);
}

void ServerConnection::HandleOnInfo(const TransportInfoPtr& info) {
    if (dynamic_cast<const ThreadCycleUpdateInfo*>(&*info)) {
        _watchdog = DeadlineIn(WatchdogPatience);
    } else {
        EnqueueInfo(info);
    }
}

void ServerConnection::HandleOnError(const TransportErrorPtr& error) {
    _log.Debug("Got error, connection lost {Error}", *error);
    if (const auto* refusal = dynamic_cast<const ProtocolStatusError*>(&*error)) {
        _incomingMessages.push_back(MakeShared<ConnectionHandshakeFailure>(refusal->Status));
    }
    ++CounterFor(*error, _connDiagnostics);

    if (PermitsResumption(*error) && TryStartResetupTransportForSessionResumption(error)) return;
    TerminateWithError(error);
}

void ServerConnection::TerminateWithError(const TransportErrorPtr& error) {
    if (_handshakePhase == ServerHandshakePhase::Error) return;
    _incomingMessages.push_back(MakeShared<DisconnectedFromServer>());
    _incomingError = error;
    Release(error);
}

void ServerConnection::TerminateWithUnexpectedMessage(std::string_view logFormat, const VantMessage& message) {
    _log.Debug(logFormat, PrettyPrint::Compact(message));
    Terminate<UnexpectedLoginMessageError>(DynamicTypeOf(message).Name);
}

void ServerConnection::Release(const TransportErrorPtr& outcome) {
    _handshakePhase = ServerHandshakePhase::Error;
    _currentSession.reset();
    _resetupDeadline.reset();
    _resetupTimer = {};
    _pauseTerminationTimer = {};
    DisposeTransport();
    _terminatingError.SetResult(outcome);
}

Subscription ServerConnection::StartTimer(VantDuration delay, std::function<void(ServerConnection&)> work) {
    // The token may end while the work is waiting for its thread or for the lock, so the work looks at it last.
    const CancellationSource cancellation;
    const Work run = [weakSelf = weak_from_this(), token = cancellation.Token(), work = std::move(work)] {
        const auto self = weakSelf.lock();
        if (!self) return;
        const Lock lock(self->_mutex);
        if (!token.IsCancellationRequested()) work(*self);
    };
    // The offline server, and the player that it holds, belong to the main thread.
    const auto executor = _setup.Endpoint.IsOfflineMode() ? _scheduler.MainThread() : _scheduler.Workers();
    auto timer = std::make_shared<Subscription>(_scheduler.StartTimer(delay, [executor, run] { executor->Post(run); }));
    return Subscription([cancellation, timer] {
        cancellation.Cancel();
        *timer = {};
    });
}

bool ServerConnection::IsLoggedIn() const {
    const Lock lock(_mutex);
    return _handshakePhase == ServerHandshakePhase::InSession;
}

ServerConnection::Stats ServerConnection::Statistics() const {
    const Lock lock(_mutex);
    return _statistics;
}

ServerGateway ServerConnection::CurrentGateway() const {
    const Lock lock(_mutex);
    return _currentGateway;
}

ServerConnection::DebugInfo ServerConnection::DebugInformation() const {
    const Lock lock(_mutex);
    DebugInfo info;
    if (_currentSession) info.SessionResumptionAttempt = _currentSession->CurrentResumptionAttempt;
    if (_transport) info.ConnectionStartTime = _connectionStartTime;
    return info;
}

LoginServerConnectionDebugDiagnostics ServerConnection::GetLoginServerConnectionDebugDiagnostics() const {
    const Lock lock(_mutex);
    return _connDiagnostics;
}

LoginTransportDebugDiagnostics ServerConnection::GetLoginTransportDebugDebugDiagnostics() const {
    return _transportDiagnostics->Clone();
}

} // namespace Vantor
