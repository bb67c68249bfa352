// Each way in which a server or a network fails must end in its own error. The sockets are real and time is simulated.
#include "sdk/connection/incidents/incident_uploader.h"
#include "sdk/connection/incidents/incident_util.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "tests/sdk/connection/online/online_fixture.h"

namespace Vantor {
namespace {

using namespace SessionProtocol;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using Why = SessionForceTerminateReason;
using OnlineFailure = OnlineTest;

constexpr VantDuration Second = VantDuration::FromSeconds(1);

// Passes every message through untouched except those of type Message, for which it returns null.
// Used as a script's Rewrite, it silences one kind of answer while the rest of the conversation
// goes on, so a test can time out at a chosen step.
template <class Message>
MessagePtr Withhold(const MessagePtr& message) {
    return message.As<Message>() ? nullptr : message;
}

// Relies on the peer answering a session start with a SessionStartFailure that carries a language
// correction even when no refusal is scripted. LanguageUpdate is dereferenced without a check, so
// this rewrite fits only such scripts.
MessagePtr NameAnUnsafeLanguage(const MessagePtr& message) {
    const auto* original = message.As<SessionStartFailure>();
    if (!original) return message;
    // The message is read-only here, so the change is made to a copy and other message types are
    // returned as they came.
    const auto failure = MakeShared<SessionStartFailure>(*original);
    failure->ResourceCorrection.LanguageUpdate->ActiveLanguage = LanguageId::FromString("../en");
    return failure;
}

TEST_F(OnlineFailure, EachRefusalEndsInItsError) {
    const ServerEndpoint withoutCdn{.ServerHost = "127.0.0.1", .ServerPort = 1};
    // Each row pairs a peer script with the beginning of the expected error. Fields a script
    // leaves out keep their defaults, so a row departs from a normal peer in one respect. The two
    // redirect rows, one without a target and one whose target names no CDN, both end in
    // "unknown".
    const std::pair<PeerScript, std::string_view> cases[] = {
        {{.Status = ProtocolStatus::InMaintenance}, "in_maintenance"},
        {{.Status = ProtocolStatus::ClusterStarting}, "cluster_starting"},
        {{.WireProtocolVersion = 11}, "wire_protocol_version_client_too_old"},
        {{.LoginRefusal = Handshake::LoginFailureDueToMaintenanceResponse::Instance()}, "in_maintenance"},
        {{.LoginRefusal = MakeShared<Handshake::RedirectToServer>()}, "unknown"},
        {{.LoginRefusal = MakeShared<Handshake::RedirectToServer>(withoutCdn)}, "unknown"},
        {{.AcceptedLogicVersions = VantVersionRange(7, 8)}, "logic_version_client_too_old"},
        {{.SessionRefusal = SessionStartFailure::ReasonCode::Banned}, "player_is_banned"},
        {{.AcceptsAnyProposal = true}, "resource_activation_failed"},
        {{.Rewrite = NameAnUnsafeLanguage}, "resource_fetch_failed"},
    };
    for (const auto& [script, error] : cases) {
        // The script has to be in place before the client starts, since the refusal comes during
        // the first handshake. The peer itself is kept from row to row.
        peer->SetScript(script);
        StartClient();
        // The suffix, if any, says how far the network probe had come.
        EXPECT_THAT(AwaitError(), testing::StartsWith(error));
        // For the redirect rows this proves that the client did not move to the target it was
        // given.
        EXPECT_EQ(Connection().Endpoint(), peer->Endpoint());
        // The counter is not reset between rows, so zero here also covers the rows already done.
        EXPECT_EQ(numSessionsStarted, 0);
        StopClient();
    }
}

TEST_F(OnlineFailure, ARedirectIsFollowedWithoutCountingAsAFailure) {
    TestPeer other(peer->Game());
    peer->SetScript({.LoginRefusal = MakeShared<Handshake::RedirectToServer>(other.Endpoint())});
    // With a single attempt allowed, a redirect counted as a failure would use up the budget and
    // the session would not start.
    config.ConnectAttemptsMaxCount = 1;

    ASSERT_TRUE(StartSession());
    EXPECT_EQ(Connection().Endpoint(), other.Endpoint());
    EXPECT_EQ(NumCdnRequests(peer->ConfigPath()), 0);
    const auto first = peer->Received<Handshake::ClientHello>().at(0);
    const auto second = other.Received<Handshake::ClientHello>().at(0);
    // The nonce survives the change of server while the connection index moves on, so the second
    // server sees 1 in the first hello it gets.
    EXPECT_EQ(second->ClientSessionNonce, first->ClientSessionNonce);
    EXPECT_EQ(second->ClientSessionConnectionNdx, 1u);
}

TEST_F(OnlineFailure, NothingIsSentToAServerWithTheWrongCertificate) {
    // The two identities fail for different reasons: the first names the right address but comes
    // from another authority, the second comes from the fixture's authority but names another
    // host. A client that checked only one of the two would let one case through.
    for (const ServerIdentity& identity :
         {TestCertificateAuthority().Issue("IP:127.0.0.1"), authority.Issue("DNS:elsewhere.example")}) {
        StartPeer({.Identity = identity});
        StartClient();
        EXPECT_EQ(AwaitError(), "tls_error_not_authenticated");
        // Not even a ClientHello may arrive, so the certificate must be judged before the first
        // message goes out.
        peer->With([](PeerState& state) { EXPECT_THAT(state.Received, testing::IsEmpty()); });
        StopClient();
    }
}

TEST_F(OnlineFailure, AChecksumMismatchEndsTheSessionAndTellsTheServerTheDifference) {
    ASSERT_TRUE(StartSession());
    peer->With([](PeerState& state) {
        // Changes the server's copy of the model behind the client's back. The client learns of it
        // through the action that follows, which is why AddCoins is needed to bring the mismatch
        // out.
        state.Accounts.at(0).Player.Tamper([](IPlayerModelBase& model) { Cast<TestPlayerModel>(model).Coins = 7; });
    });
    AddCoins(1);

    EXPECT_EQ(AwaitError(), "player_checksum_mismatch");
    EXPECT_TRUE(Connection().State().As<PlayerChecksumMismatchConnectionError>()->Action.As<TestAddCoins>());
    // The diff travels to the server over a real socket, so it may arrive after the client already
    // shows its error.
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<PlayerChecksumMismatchDetails>().empty(); }));
    EXPECT_THAT(*peer->Received<PlayerChecksumMismatchDetails>()[0]->PlayerModelDiff, HasSubstr("Coins"));
}

TEST_F(OnlineFailure, AScheduledMaintenanceIsAnnouncedAndThenEndsTheSession) {
    ASSERT_TRUE(StartSession());
    const ScheduledMaintenanceMode schedule{VantTime::Now() + Second, 30, true};
    const VantTime end = schedule.StartAt + VantDuration::FromMinutes(30);
    SendToClient(MakeShared<UpdateScheduledMaintenanceMode>(schedule));
    ASSERT_TRUE(RunUntil(
        [&] { return VantorSDK::MaintenanceMode() == MaintenanceModeState::CreateUpcoming(schedule.StartAt, end); }));

    PassTime(Second);
    // The reason carries no times. The start and end expected below must therefore have been kept
    // from the earlier announcement.
    Terminate(MakeShared<Why::MaintenanceModeStarted>());
    EXPECT_EQ(AwaitError(), "in_maintenance");
    EXPECT_EQ(VantorSDK::MaintenanceMode(), MaintenanceModeState::CreateOngoing(schedule.StartAt, end));
}

TEST_F(OnlineFailure, ASessionThatTheServerHasForgottenCannotBeResumed) {
    ASSERT_TRUE(StartSession());
    peer->With([](PeerState& state) {
        // The session is dropped before the connection is cut, so the client's attempt to resume
        // finds an account that has none.
        state.Accounts.at(0).Session.reset();
        state.Cut(state.Accounts.at(0));
    });
    EXPECT_EQ(AwaitError(), "failed_to_resume_session");
}

TEST_F(OnlineFailure, AnUnreachableServerIsNotGivenUpBeforeTheCdnHasHadItsSay) {
    peer->Cdn().Script(TestPeer::StatusHintPath, {{.Misbehaviour = HttpMisbehaviour::NeverAnswer}});
    StartClient(WithoutServer(peer->Endpoint()));
    // Passing twice the allowed number of attempts shows that the limit alone does not end the
    // connection while the status hint is pending. The probe must have a result too, so that the
    // hint is all that is still awaited.
    ASSERT_TRUE(RunUntil([&] {
        const auto* connecting = Connection().State().As<Connecting>();
        return connecting && connecting->ConnectionAttempt > 2 * config.ConnectAttemptsMaxCount &&
               Connection().Statistics().CurrentConnection.NetworkProbeStatus;
    }));

    PassTime(config.ServerStatusHintConnectTimeout);
    EXPECT_EQ(AwaitError(), "closed_handshake_not_done");
    EXPECT_TRUE(Connection().State().As<TransientError::Closed>()->NetworkDiagnosticReport->GameServerIPv4);
}

TEST_F(OnlineFailure, TheStatusHintTurnsAnUnreachableServerIntoMaintenance) {
    peer->Cdn().Script(TestPeer::StatusHintPath, {{.Body = R"({"MaintenanceMode": {
        "StartAt": "2023-12-31T23:00:00Z", "EstimatedEndTime": "2024-01-01T01:00:00Z"}})"}});
    StartClient(WithoutServer(peer->Endpoint()));

    EXPECT_EQ(AwaitError(), "in_maintenance");
    const VantDuration hour = VantDuration::FromHours(1);
    // The hint runs from 23:00 to 01:00, and one hour either side of now matches it only while the
    // simulated clock stands at midnight UTC on 1 January 2024. Passing time earlier in this test
    // would break the comparison.
    EXPECT_EQ(VantorSDK::MaintenanceMode(),
              MaintenanceModeState::CreateOngoing(VantTime::Now() - hour, VantTime::Now() + hour));
}

TEST_F(OnlineFailure, WithoutTheCdnTooTheNetworkIsBlamed) {
    ServerEndpoint endpoint = WithoutServer(peer->Endpoint());
    // The CDN address reuses the port on which no server listens, so CDN requests fail just as the
    // game connection does.
    endpoint.CdnBaseUrl = Format("http://127.0.0.1:{0}/", endpoint.ServerPort);
    // Without a limit the client keeps trying until the probe has given its verdict. A limit
    // reached earlier would end the test in another error.
    config.ConnectAttemptsMaxCount = ConnectionConfig::Unlimited;
    StartClient(endpoint);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Network probe 1 failed"); }));
    PassTime(Second);
    ASSERT_TRUE(RunUntil([&] { return Connection().Statistics().CurrentConnection.NetworkProbeStatus == false; }));

    // The limit is lowered on the running connection, which has tried at least once by now, so the
    // next failure is final.
    Connection().Config.ConnectAttemptsMaxCount = 1;
    EXPECT_EQ(AwaitError(), "no_network_connectivity");
}

TEST_F(OnlineFailure, AServerThatNeverGreetsTimesOut) {
    peer->SetScript({.IsSilent = true});
    config.ConnectAttemptsMaxCount = 1;
    StartClient();
    // Sockets run in real time, so the hello must have arrived before the simulated clock moves.
    // Otherwise the wait under test might not have begun.
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<Handshake::ClientHello>().empty(); }));

    PassTime(config.ServerStatusHintCheckDelay);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Server status check complete"); }));
    // Together with the delay passed above, this brings the clock to one second short of
    // ServerIdentifyTimeout. The stop in between lets the status check, which uses real sockets,
    // finish first.
    PassTime(config.ServerIdentifyTimeout - config.ServerStatusHintCheckDelay - Second);
    EXPECT_FALSE(log.Contains("Failure while connecting"));
    PassTime(Second);
    EXPECT_TRUE(log.Contains("Failure while connecting. HeaderTimeoutError"));

    // The diagnostics meet the same silence.
    PassTime(NetworkDiagnostics::DefaultTimeout);
    EXPECT_EQ(AwaitError(), "timeout_stream_handshake_not_done");
}

TEST_F(OnlineFailure, AnUnansweredSessionStartTimesOutAndIsReportedOnceWithoutTheToken) {
    // The status check holds the final error back for many frames after the report has gone.
    peer->Cdn().Script(TestPeer::StatusHintPath, {{.Misbehaviour = HttpMisbehaviour::NeverAnswer}});
    // The peer's first answer to a session start is a SessionStartFailure with a correction.
    // Withholding it leaves the client logged in but without any reply.
    peer->SetScript({.Rewrite = Withhold<SessionStartFailure>});
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Saving credentials"); }));

    PassTime(config.ServerSessionInitTimeout - Second);
    EXPECT_FALSE(log.Contains("Client failed to start session"));
    PassTime(Second);
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<SessionStartAbortReasonTrailer>().empty(); }));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Session start incident report sent."); }));
    // Gives a faulty second report the chance to appear while the client is still connecting. The
    // ten frames after the final error do the same for that moment.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Connection().State().As<Connecting>());

    PassTime(config.ServerStatusHintConnectTimeout);
    EXPECT_EQ(AwaitError(), "timeout_stream_handshake_done");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_THAT(StoredIncidents(), SizeIs(1));

    const auto trailer = peer->Received<SessionStartAbortReasonTrailer>()[0];
    const auto delivered = PlayerIncidentUtil::DecompressNetworkDeliveredIncident(*trailer->Incident);
    EXPECT_EQ(*delivered.Report->SubType(), "Timeout");
    const std::string text = PrettyPrinter::Verbose(*delivered.Report);
    // Shows that the log from the time of login is in the report. Without this, the missing token
    // below would prove little.
    EXPECT_THAT(text, HasSubstr("Saving credentials"));
    EXPECT_THAT(text, Not(HasSubstr(AuthToken())));
}

TEST_F(OnlineFailure, AnUploadedIncidentQuotesTheLoginButNotItsToken) {
    ASSERT_TRUE(StartSession());
    EngineLog::Write(EngineLogType::Exception, "InvalidOperationException: broken");
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<PlayerAvailableIncidentReports>().empty(); }));
    const auto id = peer->Received<PlayerAvailableIncidentReports>()[0]->IncidentHeaders->at(0).IncidentId;

    SendToClient(MakeShared<PlayerRequestIncidentReportUploads>(std::vector{id}));
    // The cast drops any fraction of a second and the added Second makes up for it: a cooldown of
    // 2.5 would give 2 and then 3.
    PassTime(VantDuration::FromSeconds(static_cast<int64_t>(PlayerIncidentUploader::UploadCooldownSeconds)) + Second);
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<PlayerUploadIncidentReport>().empty(); }));
    const auto upload = peer->Received<PlayerUploadIncidentReport>()[0];
    const auto delivered = PlayerIncidentUtil::DecompressNetworkDeliveredIncident(*upload->Payload);
    const std::string text = PrettyPrinter::Verbose(*delivered.Report);
    EXPECT_THAT(text, HasSubstr("LoginResponse{"));
    EXPECT_THAT(text, Not(HasSubstr(AuthToken())));

    // The stored incident is kept through the upload and goes only once the server has
    // acknowledged it by id.
    SendToClient(MakeShared<PlayerAckIncidentReportUpload>(id));
    EXPECT_TRUE(RunUntil([&] { return StoredIncidents().empty(); }));
}

TEST_F(OnlineFailure, ASessionThatFallsSilentTurnsUnhealthyAndThenTimesOut) {
    ASSERT_TRUE(StartSession());
    peer->SetScript({.IsSilent = true});
    // Sixteen silent seconds make the session unhealthy but leave it connected. The 45 that follow
    // bring the silence to 61 seconds, by which time resuming has failed as well.
    PassTime(VantDuration::FromSeconds(16));
    EXPECT_EQ(Connection().Status(), ConnectionStatus::Connected);
    EXPECT_FALSE(IsHealthy());

    // Whether the last try at resuming ends in connecting or in reading depends on how fast the sockets are.
    PassTime(VantDuration::FromSeconds(45));
    EXPECT_THAT(AwaitError(), testing::MatchesRegex("timeout_(stream|connect)_session_init_done"));
}

TEST_F(OnlineFailure, APongThatDoesNotComeAfterAResumptionIsOneIncident) {
    ASSERT_TRUE(StartSession());
    // Set after the session has started, so the pong that stays away is the one due after the cut.
    // Everything else, the resumption included, is answered.
    peer->SetScript({.Rewrite = Withhold<SessionPong>});
    peer->With([](PeerState& state) { state.Cut(state.Accounts.at(0)); });
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<SessionPing>().empty(); }));
    EXPECT_FALSE(IsHealthy());
    // The latest login is the one that resumed the session, and it tells the server which
    // transport error ended the connection before it.
    EXPECT_TRUE(
        peer->Received<Handshake::LoginRequest>().back()->DebugDiagnostics->Session->PreviousTransportErrorName);

    // Reaching the threshold exactly is not yet an incident. It takes more time than that, and
    // then there is one, not one for each further second.
    PassTime(config.SessionPingPongDurationIncidentThreshold);
    EXPECT_THAT(StoredIncidents(), SizeIs(0));
    PassTime(Second + Second);
    EXPECT_THAT(StoredIncidents(), SizeIs(1));
}

TEST_F(OnlineFailure, AnErrorIsBlamedOnALongPauseThatCameBeforeIt) {
    // The two pauses sit on either side of the limit: after 20 seconds the error keeps its own
    // name, after 21 it is put down to the pause.
    for (const auto& [seconds, error] :
         {std::pair(20, "closed_session_init_done"), std::pair(21, "session_lost_in_background")}) {
        ASSERT_TRUE(StartSession());
        SetPaused(true);
        Terminate(MakeShared<Why::PauseDeadlineExceeded>());
        // The loss of the connection must have taken effect before the clock moves, so that the
        // error falls within the pause.
        ASSERT_TRUE(WaitUntil([&] { return !Connection().TryGetLoginSessionDebugDiagnostics(); }));
        PassTimeWithoutFrames(VantDuration::FromSeconds(seconds));
        SetPaused(false);
        EXPECT_EQ(AwaitError(), error);
        StopClient();
    }
}

TEST_F(OnlineFailure, NoSessionStartsOnCredentialsThatCouldNotBeStored) {
    StartClient();
    // Injected after StartClient, so that the fault meets the saving of credentials during login.
    // The login alone must not be enough to start a session.
    files.InjectFault(0, FileFault::Crash);
    EXPECT_EQ(AwaitError(), "device_storage_write_error");
    EXPECT_EQ(numSessionsStarted, 0);
}

} // namespace
} // namespace Vantor
