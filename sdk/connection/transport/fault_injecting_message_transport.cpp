/*
 * Wraps a transport and can hold back its traffic in both directions, as if the connection had
 * stalled. While the flow is open, events and commands pass straight through; after `Halt` they
 * are queued, and `Resume` replays them before it opens the flow again. Meanwhile timers taken
 * from the inner stream's configuration raise the read warning and the timeout that a real stall
 * would bring. `_lock` guards the flow, the queues and the inner transport, and is released before
 * a passed event or command runs.
 */
#include "sdk/connection/transport/fault_injecting_message_transport.h"

#include <algorithm>

#include "sdk/connection/transport/stream_message_transport.h"

namespace Vantor {
namespace {

using Self = FaultInjectingMessageTransport;

Task<> CompleteAfter(Task<> innerFence, TaskCompletionSource<> heldFence, std::shared_ptr<Executor> executor) {
    // Whoever resumed the traffic may well block its own thread on this fence.
    co_await SwitchTo(std::move(executor));
    co_await innerFence;
    heldFence.SetResult();
}

} // namespace

std::shared_ptr<Self> FaultInjectingMessageTransport::Wrap(Scheduler& scheduler,
                                                           std::shared_ptr<MessageTransport> innerTransport) {
    // Stays valid after the move below, since the wrapper then owns the transport. Subscribing has
    // to wait until a `shared_ptr` owns the wrapper, because `WeakSelf` depends on it.
    const MessageTransport& inner = *innerTransport;
    std::shared_ptr<Self> wrapper(new Self(scheduler, std::move(innerTransport)));
    wrapper->_innerEvents += inner.OnConnect.Subscribe(wrapper->WeakSelf(), &Self::OnInnerConnect);
    wrapper->_innerEvents += inner.OnReceive.Subscribe(wrapper->WeakSelf(), &Self::OnInnerReceive);
    wrapper->_innerEvents += inner.OnInfo.Subscribe(wrapper->WeakSelf(), &Self::OnInnerInfo);
    wrapper->_innerEvents += inner.OnError.Subscribe(wrapper->WeakSelf(), &Self::OnInnerError);
    return wrapper;
}

FaultInjectingMessageTransport::FaultInjectingMessageTransport(Scheduler& scheduler,
                                                               std::shared_ptr<MessageTransport> innerTransport)
    : _scheduler(scheduler), _innerTransport(std::move(innerTransport)) {}

FaultInjectingMessageTransport::~FaultInjectingMessageTransport() {
    Dispose();
}

void FaultInjectingMessageTransport::Halt() {
    const std::lock_guard lock(_lock);
    // A second halt arms no second set of timers. A halt during a replay stops it, and what is
    // left stays queued.
    if (std::exchange(_flow, Flow::Halted) == Flow::Halted) return;

    const auto* stream = dynamic_cast<const StreamMessageTransport*>(_innerTransport.get());
    // Without a stream configuration, traffic is still held but no warning or timeout is
    // simulated.
    if (!stream) return;

    // The delays count from the halt. With a warning after 5 s and a read timeout of 10 s,
    // listeners get the warning at 5 s and the error at 10 s; before the connect there is just the
    // connect timeout.
    if (_onConnectEmitted) {
        ArmTimer(stream->Config().WarnAfterReadDuration, &Self::SimulateReadWarning);
        ArmTimer(stream->Config().ReadTimeout, &Self::SimulateTimeout);
    } else {
        ArmTimer(stream->Config().ConnectTimeout, &Self::SimulateTimeout);
    }
}

void FaultInjectingMessageTransport::Resume() {
    // A listener called during the replay may drop the last outside owner.
    const auto keepAlive = shared_from_this();
    {
        const std::lock_guard lock(_lock);
        if (_flow != Flow::Halted) return;
        // Not open yet: traffic that arrives during the replay is queued behind what is held, so
        // it cannot overtake it.
        _flow = Flow::Replaying;
        _timers.Clear();
    }

    if (_readWarningActive.exchange(false)) OnInfo.Invoke(ReadDurationWarningInfo::ForEnd());
    // An item leaves its queue before it runs, so one that throws is not replayed again.
    try {
        while (const Work replay = TakeNextToReplay()) replay();
    } catch (...) {
        // What is still held waits for another `Resume`.
        Halt();
        throw;
    }
}

void FaultInjectingMessageTransport::InjectError(const TransportErrorPtr& error) {
    // The first error wins, whether injected here or raised by the inner transport, and the flag
    // keeps later events from passing.
    if (_errored.exchange(true)) return;

    const auto keepAlive = shared_from_this();
    OnError.Invoke(error);
    Dispose();
}

int FaultInjectingMessageTransport::NumHaltedSendMessages() const {
    const std::lock_guard lock(_lock);
    return static_cast<int>(std::ranges::count_if(_haltedCommands, &Command::IsSend));
}

void FaultInjectingMessageTransport::SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) {
    if (const auto inner = InnerTransport()) inner->SetDebugDiagnosticsRef(std::move(counters));
}

void FaultInjectingMessageTransport::Open() {
    PassCommand({&MessageTransport::Open});
}

void FaultInjectingMessageTransport::EnqueueSendMessage(const MessagePtr& message) {
    PassCommand({.Run = [message](MessageTransport& inner) { inner.EnqueueSendMessage(message); }, .IsSend = true});
}

void FaultInjectingMessageTransport::EnqueueClose() {
    PassCommand({&MessageTransport::EnqueueClose});
}

Task<> FaultInjectingMessageTransport::EnqueueWriteFence() {
    {
        const std::lock_guard lock(_lock);
        if (_innerTransport && _flow != Flow::Open) {
            const TaskCompletionSource<> held;
            _haltedCommands.push_back({[held, workers = _scheduler.Workers()](MessageTransport& inner) {
                if (const Task<> fence = inner.EnqueueWriteFence()) CompleteAfter(fence, held, workers);
            }});
            return held.GetTask();
        }
    }
    const auto inner = InnerTransport();
    return inner ? inner->EnqueueWriteFence() : Task<>();
}

void FaultInjectingMessageTransport::Dispose() {
    std::shared_ptr<MessageTransport> inner;
    {
        const std::lock_guard lock(_lock);
        // Taken out under the lock but disposed of outside it, so the inner transport may call
        // back in the meantime. A second call finds nothing to dispose of.
        inner.swap(_innerTransport);
        _haltedEvents.clear();
        _timers.Clear();
    }
    if (inner) inner->Dispose();
}

void FaultInjectingMessageTransport::OnInnerConnect(const Handshake::ServerHello& hello,
                                                    const TransportHandshakeReport& report) {
    PassEvent([this, hello, report] {
        // Set when the event is raised, not when it arrives. A connect that is still held
        // therefore counts as not connected, and the simulated failure is a connect timeout.
        _onConnectEmitted = true;
        OnConnect.Invoke(hello, report);
    });
}

void FaultInjectingMessageTransport::OnInnerReceive(const MessagePtr& message) {
    PassEvent([this, message] { OnReceive.Invoke(message); });
}

void FaultInjectingMessageTransport::OnInnerInfo(const TransportInfoPtr& info) {
    // Cycle updates pass even during a halt, because they show that the task is alive and not that
    // data is flowing.
    if (!info.As<ThreadCycleUpdateInfo>()) {
        PassEvent([this, info] { OnInfo.Invoke(info); });
    } else if (!_errored) {
        OnInfo.Invoke(info);
    }
}

void FaultInjectingMessageTransport::OnInnerError(const TransportErrorPtr& error) {
    PassEvent([this, error] {
        // Decided when the event runs: if an error was injected while this one was held, this one
        // is dropped.
        if (!_errored.exchange(true)) OnError.Invoke(error);
    });
}

void FaultInjectingMessageTransport::PassEvent(Work raise) {
    std::unique_lock lock(_lock);
    if (_errored || !_innerTransport) return;
    if (_flow != Flow::Open) return _haltedEvents.push_back(std::move(raise));

    // A listener may call `Halt` or send a message from within the event, and both take this lock.
    lock.unlock();
    raise();
}

void FaultInjectingMessageTransport::PassCommand(Command command) {
    std::unique_lock lock(_lock);
    // This copy keeps the inner transport alive if another thread disposes of the wrapper while
    // the command runs.
    const std::shared_ptr<MessageTransport> inner = _innerTransport;
    if (!inner) return;
    if (_flow != Flow::Open) return _haltedCommands.push_back(std::move(command));

    lock.unlock();
    command.Run(*inner);
}

Work FaultInjectingMessageTransport::TakeNextToReplay() {
    // Declared before the lock so that it is destroyed after the unlock: the dropped commands
    // release what they captured outside the lock.
    std::deque<Command> dropped;
    const std::lock_guard lock(_lock);
    if (_flow != Flow::Replaying) return nullptr;

    if (_errored || !_innerTransport) {
        _haltedEvents.clear();
        dropped.swap(_haltedCommands);
    }

    Work next;
    // Events go before commands, one per call. With E1 and C1, C2 held, an event E2 that arrives
    // while C1 runs is replayed before C2.
    if (!_haltedEvents.empty()) {
        next = std::move(_haltedEvents.front());
        _haltedEvents.pop_front();
    } else if (!_haltedCommands.empty()) {
        next = [inner = _innerTransport, command = std::move(_haltedCommands.front())] { command.Run(*inner); };
        _haltedCommands.pop_front();
    } else {
        // Opened under the same lock that saw both queues empty, so nothing can slip into a queue
        // and be left there.
        _flow = Flow::Open;
    }
    return next;
}

void FaultInjectingMessageTransport::ArmTimer(VantDuration delay, void (Self::*onFired)()) {
    if (delay == StreamTransportConfig::Infinite) return;

    // Holds the wrapper weakly, so a waiting timer does not keep it alive.
    _timers += _scheduler.StartTimer(delay, [weakSelf = WeakSelf(), onFired] {
        const std::shared_ptr<Self> self = weakSelf.lock();
        if (self && !self->_errored) ((*self).*onFired)();
    });
}

void FaultInjectingMessageTransport::SimulateReadWarning() {
    if (!_readWarningActive.exchange(true)) OnInfo.Invoke(ReadDurationWarningInfo::ForBegin());
}

void FaultInjectingMessageTransport::SimulateTimeout() {
    // Matches the choice in `Halt`, where the same flag picked the delay.
    if (_onConnectEmitted) {
        InjectError(MakeShared<ReadTimeoutError>());
    } else {
        InjectError(MakeShared<ConnectTimeoutError>());
    }
}

std::shared_ptr<MessageTransport> FaultInjectingMessageTransport::InnerTransport() const {
    const std::lock_guard lock(_lock);
    return _innerTransport;
}

std::weak_ptr<Self> FaultInjectingMessageTransport::WeakSelf() {
    return std::static_pointer_cast<Self>(shared_from_this());
}

} // namespace Vantor
