/*
 * Drives a ServerConnection with no network: the transport is a puppet whose events the test
 * raises in the server's place, and timers fire only when the manual scheduler is advanced. The
 * usual order is greeting, accepted login, accepted session, as StartSession does it. What the
 * client sends collects in the current puppet, and what it reports is fetched by Error() into
 * received. When a session is resumed, the connection asks for a new transport, so Transport()
 * then means another puppet. The last test checks the session's checksum bookkeeping without a
 * connection.
 */
#include "sdk/connection/session/server_connection.h"

#include <gmock/gmock.h>

#include "sdk/connection/connection_types.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/serialization/type_info.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterConnectionTypes);

using namespace SessionProtocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

VantDuration Seconds(int count) {
    return VantDuration::FromSeconds(count);
}

const EntityId Player = EntityId::Create(EntityKindCore::Player, 7);
const SessionToken Token{42};

/// Records what it is given; the test raises its events.
struct PuppetTransport : MessageTransport {
    std::vector<MessagePtr> Sent;
    // The executor that was current when the close was requested, null until then.
    std::shared_ptr<Executor> ClosedOn;

    void SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters>) override {}
    void Open() override {}
    void EnqueueSendMessage(const MessagePtr& message) override { Sent.push_back(message); }
    // Ends the transport within the call, so the connection hears of the close while it is still
    // asking for it.
    void EnqueueClose() override {
        ClosedOn = Executor::Current();
        OnError.Invoke(MakeShared<EnqueuedCloseError>());
    }
    Task<> EnqueueWriteFence() override { return {}; }
    void Dispose() override {}

    template <class Message>
    std::vector<Message> SentOf() const {
        std::vector<Message> found;
        for (const MessagePtr& message : Sent) {
            // Matches by dynamic type and copies, so the result keeps the order of sending and
            // does not depend on the puppet.
            if (const auto* match = dynamic_cast<const Message*>(&*message)) found.push_back(*match);
        }
        return found;
    }
};

class ServerConnectionTest : public testing::Test {
protected:
    // The newest transport. A reference taken before a resumption would still point to the old
    // one.
    PuppetTransport& Transport() { return *transports.back(); }

    void Connect(std::string serverCommit = "") {
        // Create asks for its transport before it returns, so the greeting already goes to the new
        // puppet. Calling Connect again replaces the former connection.
        connection = ServerConnection::Create(scheduler, setup);
        Greet(serverCommit);
    }
    void Greet(std::string commit = "") { Transport().OnConnect.Invoke({nullptr, nullptr, 1, commit}, {}); }

    template <class Message, class... Args>
    void Receive(Args&&... args) {
        Transport().OnReceive.Invoke(MakeShared<Message>(std::forward<Args>(args)...));
    }
    void AcceptLogin() { Receive<Handshake::LoginResponse>(Player, "device", "token", Handshake::ConnectionOptions{}); }
    // The default of 1 is the id of the first session request; any other id is rejected as an
    // answer to it.
    void AcceptSession(int32_t queryId = 1) {
        SessionStartSuccess success;
        success.QueryId = queryId;
        success.SessionToken = Token;
        // A success without a player state is an error, so one is put in even though its contents
        // do not matter here.
        success.PlayerState.Emplace();
        Receive<SessionStartSuccess>(std::move(success));
    }
    void StartSession() {
        Connect();
        AcceptLogin();
        AcceptSession();
    }
    void BreakTransport() {
        Transport().OnError.Invoke(MakeShared<StreamClosedError>());
        // Advancing by nothing runs the work that is due now. This lets an immediate resumption
        // create its transport without any time passing.
        scheduler.Advance({});
    }

    /// The text of the error that has ended the connection, if any.
    std::string Error() {
        // Fetching has a side effect: the waiting messages move into received. The error is given
        // again on later calls, the messages are not.
        const TransportErrorPtr error = connection->ReceiveMessages(received);
        return error ? error->ToString() : "";
    }

    template <class Info>
    std::vector<Info> Infos() {
        // Called just to fetch the messages; its text is not used.
        Error();
        std::vector<Info> found;
        for (const MessagePtr& message : received) {
            const auto* wrapper = dynamic_cast<const MessageTransportInfoWrapperMessage*>(&*message);
            if (const auto* info = wrapper ? dynamic_cast<const Info*>(&*wrapper->Info) : nullptr)
                found.push_back(*info);
        }
        return found;
    }

    CapturedLog log;
    ManualScheduler scheduler;
    std::vector<std::shared_ptr<PuppetTransport>> transports;
    // Tests change this before they connect. The factory keeps each transport in transports, which
    // lets a test count the attempts and raise events on the latest.
    ServerConnection::Setup setup{
        .Log = log.Channel(),
        .Endpoint = {.ServerHost = "game.test"},
        .CreateTransport = [this](const auto&,
                                  auto) { return transports.emplace_back(std::make_shared<PuppetTransport>()); },
        .GetTimeZoneInfo = [] { return PlayerTimeZoneInfo(); },
        .GetDebugDiagnostics = [](bool) { return LoginDebugDiagnostics(); },
        .EnableWatchdog = true,
    };
    std::shared_ptr<ServerConnection> connection;
    std::vector<MessagePtr> received;
};

TEST_F(ServerConnectionTest, AFirstLoginPipelinesItsRequestsAndAdoptsTheCredentials) {
    Connect();
    // Both requests go out right after the greeting, before the login has been answered.
    ASSERT_EQ(Transport().Sent.size(), 2u);
    EXPECT_TRUE(Transport().SentOf<Handshake::DeviceLoginRequest>().at(0).IsCreateAccountRequest());
    EXPECT_EQ(Transport().SentOf<SessionStartRequest>().at(0).QueryId, 1);
    // A different protocol hash is reported but does not end the connection.
    EXPECT_EQ(Infos<FullProtocolHashMismatchInfo>().size(), 1u);
    // There is no session yet that could remember the message, so it is refused. During a
    // resumption the same call succeeds.
    EXPECT_FALSE(connection->EnqueueSendMessage(MakeShared<SessionPing>(0)));

    AcceptLogin();
    AcceptSession();
    EXPECT_TRUE(connection->IsLoggedIn());
    EXPECT_EQ(Infos<LoginCredentialsChangedInfo>().at(0).AuthToken, "token");
}

TEST_F(ServerConnectionTest, ASocialLoginKeepsTheDeviceAndItsToken) {
    setup.Credentials = {"old device", "old token", {}, false, MakeShared<SocialAuthenticationClaimDevelopment>()};
    Connect();
    EXPECT_EQ(Transport().SentOf<Handshake::SocialAuthenticationLoginRequest>().size(), 1u);
    // The answer brings no device id and a token that does not belong to the stored device. Taking
    // either over would spoil the device's own login, so only the player id is adopted.
    Receive<Handshake::LoginResponse>(Player, nullptr, "new token", Handshake::ConnectionOptions{});

    const LoginCredentialsChangedInfo info = Infos<LoginCredentialsChangedInfo>().at(0);
    EXPECT_EQ(info.DeviceId, "old device");
    EXPECT_EQ(info.AuthToken, "old token");
    EXPECT_EQ(info.PlayerId, Player);
}

TEST_F(ServerConnectionTest, TheCommitRuleDecidesWhichIdsMayDiffer) {
    using enum ClientServerCommitIdCheckRule;
    // The last column tells whether the connection may go on. A client id of "undefined" passes
    // under OnlyIfDefined but two different real ids do not.
    const std::tuple<ClientServerCommitIdCheckRule, std::string, std::string, bool> cases[] = {
        {Disabled, "a1", "b2", true},
        {OnlyIfDefined, "undefined", "b2", true},
        {OnlyIfDefined, "a1", "b2", false},
        {Strict, "a1", "a1", true},
        {Strict, "", "", false},
    };
    for (const auto& [rule, client, server, passes] : cases) {
        setup.Config.CommitIdCheckRule = rule;
        setup.BuildVersion.CommitId = client;
        Connect(server);
        EXPECT_EQ(Error().empty(), passes) << client << " " << server;
        // The ids are compared before anything is sent, so a refused server does not get a login
        // request.
        EXPECT_EQ(Transport().Sent.empty(), !passes);
    }
}

TEST_F(ServerConnectionTest, EachFaultyAnswerEndsTheConnectionWithItsError) {
    // Each answer is given to a fresh connection. Those that come after a login accept it first,
    // so that the faulty message is the one that fails. For example, an acknowledgement of 1
    // message is too high because the client has sent none.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Receive<Handshake::LoginResponse>(Player, "device", nullptr, Handshake::ConnectionOptions{}); },
         "must receive AuthToken"},
        {[&] { AcceptSession(); }, "SessionStartSuccess"},
        {[&] { Receive<Handshake::LogicVersionMismatch>(); }, "without the accepted versions"},
        {[&] { Transport().OnError.Invoke(MakeShared<ConnectTimeoutError>()); }, "ConnectTimeoutError"},
        {[&] { AcceptLogin(), AcceptSession(5); }, "Got id 5, expected 1"},
        {[&] { AcceptLogin(), AcceptSession(), Receive<SessionAcknowledgementMessage>(); }, "MissingAcknowledgement"},
        {[&] { AcceptLogin(), AcceptSession(), Receive<SessionAcknowledgementMessage>(SessionAcknowledgement{1}); },
         "TheirNumReceivedTooHigh"},
        {[&] {
             // The query id is the expected one, which leaves the missing player state as the
             // fault.
             SessionStartSuccess stateless;
             stateless.QueryId = 1;
             AcceptLogin(), Receive<SessionStartSuccess>(stateless);
         },
         "without a player state"},
        {[&] { AcceptLogin(), Receive<SessionResumeSuccess>(); }, "don't have a session"},
        {[&] { AcceptLogin(), AcceptSession(), Receive<SessionForceTerminateMessage>(); },
         "SessionForceTerminatedError"},
    };
    for (const auto& [answer, error] : cases) {
        Connect();
        answer();
        EXPECT_THAT(Error(), HasSubstr(error));
        EXPECT_EQ(DynamicTypeOf(*received.back()).Name, "DisconnectedFromServer");

        // A second fetch still gives the error, but the notice of the disconnection comes once.
        received.clear();
        EXPECT_THAT(Error(), HasSubstr(error));
        EXPECT_THAT(received, IsEmpty());
    }
}

TEST_F(ServerConnectionTest, AHeaderThatRefusesTheSessionIsToldBeforeTheDisconnection) {
    connection = ServerConnection::Create(scheduler, setup);
    // The error takes the place of the greeting, so Connect, which greets, cannot be used here.
    Transport().OnError.Invoke(MakeShared<ProtocolStatusError>(ProtocolStatus::InMaintenance));

    EXPECT_THAT(Error(), HasSubstr("ProtocolStatusError"));
    ASSERT_GE(received.size(), 2u);
    // The refusal has to stand directly before the disconnection, which is the last message. The
    // size check above keeps the iterator in range.
    const auto& refusal = dynamic_cast<const ConnectionHandshakeFailure&>(**(received.end() - 2));
    EXPECT_EQ(refusal.ProtocolStatus, ProtocolStatus::InMaintenance);
    EXPECT_EQ(connection->GetLoginServerConnectionDebugDiagnostics().OtherErrors, 1);
}

TEST_F(ServerConnectionTest, OnlyTheCorrectionOfTheLatestRequestCounts) {
    Connect();
    AcceptLogin();
    // Sends a second request with id 2. The correction for id 1 is then out of date and skipped,
    // and the one for id 2 is reported.
    connection->RetrySessionStart({}, ClientAppPauseStatus::Running);
    for (const int32_t queryId : {1, 2}) {
        Receive<SessionStartFailure>(queryId, SessionStartFailure::ReasonCode::ResourceCorrection,
                                     SessionResourceCorrection{}, nullptr);
    }
    EXPECT_EQ(Infos<ResourceCorrectionInfo>().size(), 1u);
}

TEST_F(ServerConnectionTest, EveryFifthPayloadMessageIsAcknowledged) {
    StartSession();
    // Of 14 messages, the 5th and the 10th set off an acknowledgement; the last four wait for a
    // 15th.
    for (int i = 0; i < 14; ++i) Receive<SessionPong>(i);

    std::vector<int32_t> counts;
    for (const auto& ack : Transport().SentOf<SessionAcknowledgementMessage>())
        counts.push_back(ack.Acknowledgement->NumReceived);
    EXPECT_THAT(counts, ElementsAre(5, 10));
}

TEST_F(ServerConnectionTest, AResumedSessionSendsWhatTheServerLacksInOrder) {
    StartSession();
    // Pings 0 to 2 are sent and remembered until the server acknowledges them. The oversized
    // message throws before it is remembered, or the count of 4 below would be 5.
    for (int i = 0; i < 3; ++i) connection->EnqueueSendMessage(MakeShared<SessionPing>(i));
    const auto oversized =
        MakeShared<ClientLifecycleHintPausing>(nullptr, std::string(WireProtocol::MaxPacketPayloadSize, 'x'));
    EXPECT_THROW(connection->EnqueueSendMessage(oversized), InvalidOperationException);
    Receive<SessionPong>(0);

    BreakTransport();
    // The transport is gone but the session is not, so ping 3 is accepted and kept for the
    // resumption.
    EXPECT_TRUE(connection->EnqueueSendMessage(MakeShared<SessionPing>(3)));
    EXPECT_EQ(connection->TryGetLoginSessionDebugDiagnostics()->NumRememberedSent, 4);
    Greet();
    EXPECT_EQ(Transport().SentOf<SessionResumeRequest>().at(0).SessionToResume->Acknowledgement->NumReceived, 1);
    AcceptLogin();
    // The server has 2 messages, pings 0 and 1. The client forgets those and sends 2 and 3 on the
    // new transport, whose puppet has recorded nothing of the earlier sending.
    Receive<SessionResumeSuccess>(SessionAcknowledgement{2}, Token, nullptr);

    std::vector<int32_t> ids;
    for (const SessionPing& ping : Transport().SentOf<SessionPing>()) ids.push_back(ping.Id);
    EXPECT_THAT(ids, ElementsAre(2, 3));
    EXPECT_EQ(Error(), "");
}

TEST_F(ServerConnectionTest, ResumptionRetriesAtOnceThenEveryTwoSecondsUntilItsBudgetIsSpent) {
    StartSession();
    // The first break is answered at once with transport 2. After the second break the wait is 2
    // seconds: at 1999 ms there is no new transport yet.
    BreakTransport();
    EXPECT_EQ(transports.size(), 2u);
    BreakTransport();
    scheduler.Advance(VantDuration::FromMilliseconds(1999));
    EXPECT_EQ(transports.size(), 2u);

    // Brings the time since the session was lost to 1999 + 16501 = 18500 ms. Transport 3 was made
    // at 2000 ms and is still pending. When it breaks too, no further attempt fits in, and the
    // error ends the connection.
    scheduler.Advance(VantDuration::FromMilliseconds(16'501));
    EXPECT_EQ(transports.size(), 3u);
    EXPECT_EQ(Error(), "");
    BreakTransport();
    EXPECT_THAT(Error(), HasSubstr("StreamClosedError"));
}

TEST_F(ServerConnectionTest, TheWatchdogReplacesASilentTransportButForgivesASuspension) {
    int violations = 0;
    setup.ReportWatchdogViolation = [&] { ++violations; };
    StartSession();

    // A jump of 40 seconds between two fetches looks like a suspended application and not like a
    // stuck transport, so it is forgiven.
    scheduler.Advance(Seconds(40));
    EXPECT_EQ(Error(), "");
    scheduler.Advance(Seconds(9));
    // A sign of life that restarts the measurement: 9 seconds before it and 9 after it are not 18
    // seconds of silence.
    Transport().OnInfo.Invoke(ThreadCycleUpdateInfo::Instance());
    scheduler.Advance(Seconds(9));
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(violations, 0);

    // Now 11 seconds have passed since the last sign of life. The violation is reported, but the
    // session goes on with a replacement transport, so there is no error.
    scheduler.Advance(Seconds(2));
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(violations, 1);
    // The replacement is made by work that is due at once, not within the fetch.
    scheduler.Advance({});
    EXPECT_EQ(transports.size(), 2u);
}

TEST_F(ServerConnectionTest, OnlyAPauseThatOutlastsItsLimitCloses) {
    StartSession();
    connection->OnApplicationPause(Seconds(90));
    // The resume comes one second before the limit of 90. The clock then moves on to 91, which
    // would close the connection if the resume had left the timer running.
    scheduler.Advance(Seconds(89));
    connection->OnApplicationResume();
    scheduler.Advance(Seconds(2));
    EXPECT_EQ(Error(), "");

    connection->OnApplicationPause(Seconds(90));
    scheduler.Advance(Seconds(90));
    EXPECT_THAT(Error(), HasSubstr("EnqueuedCloseError"));
}

TEST_F(ServerConnectionTest, AnOfflinePauseClosesOnTheMainThreadThatTheOfflineServerBelongsTo) {
    for (const bool isOffline : {false, true}) {
        SCOPED_TRACE(isOffline ? "offline" : "online");
        setup.Endpoint.ServerHost = isOffline ? "" : "game.test";
        StartSession();

        connection->OnApplicationPause(Seconds(90));
        scheduler.Advance(Seconds(90));
        EXPECT_THAT(Error(), HasSubstr("EnqueuedCloseError"));
        // The closing is started by a timer. A network transport is closed on the workers, but the
        // offline server must be touched on the main thread, so its close has to be moved there.
        EXPECT_EQ(Transport().ClosedOn, isOffline ? scheduler.MainThread() : scheduler.Workers());
    }
}

TEST(SessionUtilTest, TheChecksumChainCatchesADifferentMessage) {
    SessionUtil::EnableMessagingChecksums = true;
    // The switch is global. Turning it off when the scope ends keeps it from reaching other tests,
    // even if a check leaves this one early.
    const Subscription switchOff([] { SessionUtil::EnableMessagingChecksums = false; });
    SessionParticipantState sender, receiver;
    // The sender records one message, the receiver takes in a possibly different one, and the
    // sender then checks the receiver's acknowledgement as it would in a resumption.
    const auto exchange = [&](int32_t sent, int32_t delivered) {
        SessionUtil::HandleSendPayloadMessage(sender, MakeShared<SessionPing>(sent));
        SessionUtil::HandleReceive(receiver, SessionPing(delivered));
        return SessionUtil::HandleResume(&sender, receiver.ResumptionInfo());
    };

    EXPECT_TRUE(std::holds_alternative<SessionUtil::ValidAck>(exchange(1, 1)));
    EXPECT_TRUE(std::holds_alternative<SessionUtil::ValidAck>(exchange(2, 2)));
    // Both sides count three messages, so the numbers agree and the checksum alone shows that ping
    // 4 arrived instead of ping 3.
    const auto mismatch = std::get<SessionUtil::Failure>(exchange(3, 4));
    EXPECT_EQ(mismatch.Kind, SessionUtil::FailureKind::ValidateAckFailure);
    EXPECT_THAT(mismatch.ToString(), StartsWith("ValidateAckFailure{ Value=ChecksumMismatch{ OurChecksum="));

    // Forgets all that was sent. The other side has 2 of the 3 messages, so the third would have
    // to be sent again and is no longer there.
    SessionUtil::LimitRememberedSentQueue(sender, 0);
    const auto result = SessionUtil::HandleResume(&sender, {{}, SessionAcknowledgement{2}});
    EXPECT_EQ(std::get<SessionUtil::Failure>(result).Kind, SessionUtil::FailureKind::WeHaveForgottenTooMany);
}

} // namespace
} // namespace Vantor
