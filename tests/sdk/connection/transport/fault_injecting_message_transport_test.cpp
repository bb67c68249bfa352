#include "sdk/connection/transport/fault_injecting_message_transport.h"

#include "tests/sdk/connection/transport/transport_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FaultInjection : public TransportFixture {
protected:
    FaultInjection() { Use(faults); }

    void Connect() {
        faults->Open();
        Settle();
        Greet();
    }

    std::shared_ptr<FaultInjectingMessageTransport> faults =
        FaultInjectingMessageTransport::Wrap(scheduler, MakeTransport());
};

TEST_F(FaultInjection, HoldsTrafficBothWaysAndReplaysItInOrder) {
    Connect();
    faults->Halt();
    faults->EnqueueSendMessage(MakeShared<SessionPing>(1));
    const Task<> fence = faults->EnqueueWriteFence();
    const Subscription answering =
        faults->OnReceive.Subscribe([&] { faults->EnqueueSendMessage(MakeShared<ClientLifecycleHintUnpaused>()); });
    const int cyclesBefore = seen->NumCycles;
    Wait(8);
    Send(SessionPong(1));
    Wait(7);

    EXPECT_EQ(faults->NumHaltedSendMessages(), 1);
    EXPECT_THAT(TakeWritten(), ElementsAre("Ping"));
    EXPECT_THAT(seen->Events, ElementsAre("read stall"));
    EXPECT_GT(seen->NumCycles, cyclesBefore);
    EXPECT_FALSE(fence.IsDone());

    faults->Resume();
    EXPECT_THAT(seen->Events, ElementsAre("read stall", "read ok", "SessionPong"));
    EXPECT_THAT(TakeWritten(), ElementsAre("SessionPing", "ClientLifecycleHintUnpaused"));
    EXPECT_TRUE(fence.IsDone());
    Wait(14);
    EXPECT_FALSE(seen->Error);
}

TEST_F(FaultInjection, AHeldErrorEndsTheReplay) {
    Connect();
    faults->Halt();
    faults->EnqueueSendMessage(MakeShared<SessionPing>(1));
    Send(SessionPong(1));
    Server().Close();
    Settle();

    faults->Resume();
    faults->InjectError(MakeShared<ReadTimeoutError>());

    EXPECT_THAT(seen->Events, ElementsAre("SessionPong", "StreamClosedError"));
    EXPECT_EQ(faults->NumHaltedSendMessages(), 0);
}

TEST_F(FaultInjection, AFrozenStreamTimesOutAlthoughTheServerTalks) {
    Connect();
    faults->Halt();
    Wait(14);
    Send(SessionPong(1));
    Wait(14);

    EXPECT_THAT(seen->Events, ElementsAre("read stall", "ReadTimeoutError"));
    // The read that timed out is still in flight, and is given a second before the stream closes.
    Wait(1);
    EXPECT_TRUE(Server().IsClosedByClient());
}

TEST_F(FaultInjection, CommandsAreIgnoredOnceTheInnerTransportIsGone) {
    faults->Halt();
    faults->Open();
    Wait(32);

    faults->Resume();
    faults->EnqueueSendMessage(MakeShared<SessionPing>(1));
    faults->EnqueueClose();
    faults->SetDebugDiagnosticsRef(nullptr);
    EXPECT_FALSE(faults->EnqueueWriteFence());
    Settle();

    EXPECT_THAT(network->Sockets, IsEmpty());
    EXPECT_THAT(seen->Events, ElementsAre("ConnectTimeoutError"));
}

} // namespace
} // namespace Vantor
