// Wraps a transport to simulate network trouble: it can freeze the traffic in both directions, with the time-outs that
// a frozen stream would run into, thaw it again, or end the connection with any error. Otherwise it adds nothing.
#pragma once

#include <deque>
#include <mutex>

#include "sdk/connection/transport/message_transport.h"
#include "sdk/core/async/scheduler.h"

namespace Vantor {

class FaultInjectingMessageTransport final : public MessageTransport {
public:
    static std::shared_ptr<FaultInjectingMessageTransport> Wrap(Scheduler& scheduler,
                                                                std::shared_ptr<MessageTransport> innerTransport);
    ~FaultInjectingMessageTransport() override;

    /// Holds back commands and events, except the connection task's sign of life.
    void Halt();
    /// Replays the held events, on this thread, and then the held commands. An error stops the replay.
    void Resume();
    /// Does nothing after an earlier error.
    void InjectError(const TransportErrorPtr& error);
    int NumHaltedSendMessages() const;

    void SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) override;
    void Open() override;
    void EnqueueSendMessage(const MessagePtr& message) override;
    void EnqueueClose() override;
    Task<> EnqueueWriteFence() override;
    void Dispose() override;

private:
    /// While replaying, new traffic still queues behind what is held.
    enum class Flow { Open, Halted, Replaying };

    struct Command {
        std::function<void(MessageTransport& inner)> Run;
        bool IsSend = false;
    };

    FaultInjectingMessageTransport(Scheduler& scheduler, std::shared_ptr<MessageTransport> innerTransport);

    void OnInnerConnect(const Handshake::ServerHello& hello, const TransportHandshakeReport& report);
    void OnInnerReceive(const MessagePtr& message);
    void OnInnerInfo(const TransportInfoPtr& info);
    void OnInnerError(const TransportErrorPtr& error);

    void PassEvent(Work raise);
    void PassCommand(Command command);
    /// The next held event or command. When there is none, traffic flows again.
    Work TakeNextToReplay();

    void ArmTimer(VantDuration delay, void (FaultInjectingMessageTransport::*onFired)());
    void SimulateReadWarning();
    void SimulateTimeout();

    std::shared_ptr<MessageTransport> InnerTransport() const;
    std::weak_ptr<FaultInjectingMessageTransport> WeakSelf();

    Scheduler& _scheduler;
    Subscriptions _innerEvents;
    std::atomic<bool> _errored = false;
    std::atomic<bool> _onConnectEmitted = false;
    std::atomic<bool> _readWarningActive = false;

    /// Guards the members below, and is never held while anybody is called.
    mutable std::mutex _lock;
    std::shared_ptr<MessageTransport> _innerTransport;
    Flow _flow = Flow::Open;
    std::deque<Work> _haltedEvents;
    std::deque<Command> _haltedCommands;
    Subscriptions _timers;
};

} // namespace Vantor
