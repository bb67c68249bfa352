/*
 * Exercises the dispatcher that hands received messages to listeners and matches responses to
 * pending requests, and the entity dispatcher that tunnels its own messages through it.
 * RecordingDispatcher takes the place of the connection: what is sent lands in a list, and a flag
 * makes sending fail. Tests play the server by dispatching or intercepting messages they build
 * themselves. Request ids count up from 1 in each fresh fixture, so the order of the Request calls
 * decides which response belongs to which.
 */
#include "sdk/connection/messages/message_dispatcher.h"

#include <gmock/gmock.h>

#include "sdk/connection/messages/entity_message_dispatcher.h"
#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "tests/support/sdk/captured_log.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

struct RecordingDispatcher : BasicMessageDispatcher {
    using BasicMessageDispatcher::BasicMessageDispatcher;

    // Returning false is how a missing connection is reported; nothing is recorded then, so Sent
    // holds just the messages that went out.
    bool SendMessageInternal(const MessagePtr& message) override {
        if (IsConnected) Sent.push_back(message);
        return IsConnected;
    }
    void OnListenerInvocationException(const std::exception_ptr&) override { ++NumListenerFailures; }

    bool IsConnected = true;
    std::vector<MessagePtr> Sent;
    int NumListenerFailures = 0;
};

class MessageDispatcherTest : public testing::Test {
protected:
    // With intercept set, the response may be taken by InterceptMessage, ahead of the ordinary
    // dispatch.
    auto Request(const CancellationToken& token = {}, bool intercept = false) {
        return dispatcher.SendRequestAsync<DevOverwritePlayerStateResponse>(
            MakeShared<DevOverwritePlayerStateRequest>(), token, intercept);
    }

    // Carries its id as the failure reason too, so a test can tell from a finished request which
    // response completed it.
    static MessagePtr Response(int id) {
        return MakeShared<SessionVantResponseMessage>(id,
                                                      MakeShared<DevOverwritePlayerStateResponse>(Format("{0}", id)));
    }

    // Declared before the dispatcher, which is constructed with its channel and must be destroyed
    // first.
    CapturedLog log;
    RecordingDispatcher dispatcher{log.Channel()};
};

TEST_F(MessageDispatcherTest, ListenersOfTheExactClassRunEvenAfterOneThrows) {
    std::vector<int> ids;
    // The handler drops its own subscription while it is being called and then throws. Neither may
    // keep the next listener from running, and the second pong no longer reaches this one.
    Subscription failing = dispatcher.AddListener<SessionPong>([&](const SessionPong&) {
        failing.Reset();
        throw IOException("broken");
    });
    Subscription keeping =
        dispatcher.AddListener<SessionPong>([&](Shared<const SessionPong> pong) { ids.push_back(pong->Id); });
    // SessionPong being handled as a SessionControlMessage would make the third dispatch below
    // return true; it returns false, as listeners are looked up by exact class.
    const Subscription base = dispatcher.AddListener<SessionControlMessage>([](const SessionControlMessage&) {});

    EXPECT_TRUE(dispatcher.DispatchMessage(MakeShared<SessionPong>(1)));
    EXPECT_TRUE(dispatcher.DispatchMessage(MakeShared<SessionPong>(2)));
    keeping.Reset();
    EXPECT_FALSE(dispatcher.DispatchMessage(MakeShared<SessionPong>(3)));
    EXPECT_FALSE(dispatcher.DispatchMessage(MakeShared<SessionAcknowledgementMessage>()));

    EXPECT_THAT(ids, ElementsAre(1, 2));
    EXPECT_EQ(dispatcher.NumListenerFailures, 1);
    EXPECT_THAT(log.Errors(), ElementsAre("Message handler for SessionPong failed: IOException: broken"));
}

TEST_F(MessageDispatcherTest, ResponsesFindTheirRequestsAndOnlySomeAreIntercepted) {
    const auto first = Request();
    const auto second = Request({}, true);
    EXPECT_EQ(Cast<SessionVantRequestMessage>(*dispatcher.Sent.at(0)).Id, 1);

    // The first request did not ask for interception, so its response is declined here and the
    // request stays pending until the ordinary dispatch.
    EXPECT_FALSE(dispatcher.InterceptMessage(Response(1)));
    EXPECT_TRUE(dispatcher.InterceptMessage(Response(2)));
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(dispatcher.DispatchMessage(Response(1)));
    // The request was removed when it completed, so a second response with the same id finds
    // nobody.
    EXPECT_FALSE(dispatcher.DispatchMessage(Response(1)));

    EXPECT_EQ(*first.Result()->FailureReason, "1");
    EXPECT_EQ(*second.Result()->FailureReason, "2");
}

TEST_F(MessageDispatcherTest, ARequestEndsWithoutItsResponseInFourWays) {
    const CancellationSource cancellation;
    const auto mistyped = Request();
    const auto cancelled = Request(cancellation.Token());
    const auto cleared = Request();

    // Id 1 belongs to the first request, which fails at once on a response of another class
    // instead of waiting on.
    dispatcher.DispatchMessage(MakeShared<SessionVantResponseMessage>(1, MakeShared<SocialAuthenticateResult>()));
    EXPECT_THAT(ExceptionMessage(mistyped.Error()),
                testing::StartsWith("Invalid response type received, expected Dev"));
    cancellation.Cancel();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    dispatcher.ClearPendingRequests();
    EXPECT_EQ(cleared.Status(), TaskStatus::Cancelled);

    dispatcher.IsConnected = false;
    EXPECT_EQ(ExceptionMessage(Request().Error()), "Could not send request");
    EXPECT_FALSE(dispatcher.SendMessage(MakeShared<SessionPing>(1)));
    // Still without a connection, yet this throws where the ping above returned false: a response
    // is the wrong kind of message to send, whatever the state of the connection.
    EXPECT_THROW(dispatcher.SendMessage(Response(1)), InvalidOperationException);
}

TEST_F(MessageDispatcherTest, AnEntityChannelTunnelsAndBuffersItsOwnMessages) {
    EntityMessageDispatcher entity(log.Channel(), dispatcher);
    std::vector<int> ids;
    const Subscription listening =
        entity.AddListener<SessionPong>([&](const SessionPong& pong) { ids.push_back(pong.Id); });
    // Wraps a pong in an envelope for a channel and dispatches it on the outer dispatcher, as if
    // it had come from the server.
    const auto receive = [&](int channel, int id) {
        dispatcher.DispatchMessage(MakeShared<EntityServerToClientEnvelope>(
            channel, VantSerialized<VantMessage>(SessionPong(id), VantSerializationFlags::SendOverNetwork, nullptr)));
    };

    // The peer is on channel 1 while channel 2 is being buffered. So 10 is delivered at once, 20
    // and 21 are held, and 30 on channel 3 is dropped. After the switch to channel 2 the flush
    // delivers the held ones in order of arrival.
    entity.SetPeer(1, 5, nullptr);
    entity.StartPeerBuffering(2);
    receive(2, 20);
    receive(1, 10);
    receive(3, 30);
    receive(2, 21);
    entity.SetPeer(2, 5, nullptr);
    entity.FlushPeerBuffer();
    EXPECT_THAT(ids, ElementsAre(10, 20, 21));

    EXPECT_TRUE(entity.SendMessage(MakeShared<SessionPing>(7)));
    const auto& envelope = Cast<EntityClientToServerEnvelope>(*dispatcher.Sent.at(0));
    EXPECT_EQ(envelope.ChannelId, 2);
    // The message inside is still serialized, and is read with the same nullptr and 5 that SetPeer
    // was given.
    EXPECT_EQ(Cast<SessionPing>(*envelope.Message.Deserialize(nullptr, 5)).Id, 7);
}

} // namespace
} // namespace Vantor
