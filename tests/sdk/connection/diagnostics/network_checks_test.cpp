/*
 * Runs the status hint lookup, the network probe and the connection diagnostics against a
 * hand-moved clock, a list of open HTTP requests and a table of scripted ports. A test starts a
 * task, then alternates between answering the newest request and advancing the scheduler, which
 * pins each timeout to the millisecond. The order matters: an answer goes to the last request in
 * the list, so the time step that opens that request must come first.
 */
#include <gmock/gmock.h>

#include "sdk/connection/connection_types.h"
#include "sdk/connection/diagnostics/network_diagnostics.h"
#include "sdk/connection/diagnostics/network_probe.h"
#include "sdk/connection/diagnostics/server_status_hint.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/async/task_combinators.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterConnectionTypes);

using testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

VantDuration Ms(int64_t count) {
    return VantDuration::FromMilliseconds(count);
}
Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Keeps each request open until the test answers it.
struct ManualHttp : IHttpClient {
    struct Exchange {
        HttpRequest Request;
        TaskCompletionSource<HttpResponse> Response;
    };
    std::vector<Exchange> Exchanges;

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override {
        // A cancelled exchange stays in the list, so its size counts each request sent and a
        // timeout shows up as one more entry.
        return WithCancelAsync(Exchanges.emplace_back(Exchange{std::move(request)}).Response.GetTask(), token);
    }
    void Answer(int status, std::string_view body = "") {
        Exchanges.back().Response.SetResult({.StatusCode = status, .Body = BytesOf(body)});
    }
    void Fail() {
        Exchanges.back().Response.SetError(std::make_exception_ptr(HttpRequestException(HttpFailure::Connect, "no")));
    }
};

/// Every host has an IPv4 address only. A port without a greeting refuses; an empty one stays silent.
struct ScriptedNetwork : INetwork {
    struct Stream : INetworkStream {
        Bytes Greeting;
        std::vector<Bytes> Written;
        TaskCompletionSource<Bytes> Silence;

        Task<Bytes> ReadAsync(size_t) override {
            // Each read returns the whole greeting whatever size was asked for. An empty greeting
            // yields a task that nothing completes, so only the caller's timeout can end that
            // read.
            return Greeting.empty() ? Silence.GetTask() : CompletedTask(Greeting);
        }
        Task<> WriteAsync(Bytes bytes) override {
            Written.push_back(std::move(bytes));
            co_return;
        }
        Task<TlsPeer> AuthenticateAsClientAsync(std::string) override { co_return TlsPeer{true}; }
    };
    std::map<int, std::shared_ptr<Stream>> Ports;

    void Listen(int port, std::span<const uint8_t> greeting) {
        (Ports[port] = std::make_shared<Stream>())->Greeting.assign(greeting.begin(), greeting.end());
    }
    Task<std::vector<IpAddress>> ResolveAsync(std::string) override {
        return CompletedTask(std::vector<IpAddress>{{AddressFamily::IPv4, "127.0.0.1"}});
    }
    Task<NetworkStreamPtr> ConnectAsync(IpAddress, int port) override {
        // The explicit length of 10 keeps the embedded NUL and the space after it, where a plain C
        // string would stop early. The diagnostics must report this message as the bare word
        // "refused".
        if (!Ports.contains(port))
            throw SocketException(SocketError::ConnectionRefused, std::string(" refused\0 ", 10));
        co_return Ports[port];
    }
};

class NetworkChecksTest : public testing::Test {
protected:
    Task<ServerStatusHint> CheckStatus() {
        return GetServerStatusHintAsync({scheduler, http, log.Channel(), cdn, Ms(2000), Ms(2000)});
    }

    CapturedLog log;
    ManualScheduler scheduler;
    ManualHttp http;
    ScriptedNetwork network;
    const VantorCdnAddress cdn = VantorCdnAddress::Create(std::string("https://cdn.test/"), true);
};

TEST(ServerStatusHintTest, TellsAnnouncementsFromInvalidAndCorruptFiles) {
    // 12:00 at offset +02:00 comes out as 10:00, so times are converted to UTC. An end without a
    // start, or one that does not parse, is invalid, whereas a wrong JSON type or no JSON at all
    // is corrupt.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{}", "nothing"},
        {R"({"MaintenanceMode": {"StartAt": null}})", "nothing"},
        {R"({"MaintenanceMode": {"StartAt": "2024-05-01T12:00:00+02:00"}})", "2024-05-01 10:00:00"},
        {R"({"MaintenanceMode": {"EstimatedEndTime": "2024-05-01"}})", "invalid"},
        {R"({"MaintenanceMode": {"StartAt": "2024-05-01", "EstimatedEndTime": "soon"}})", "invalid"},
        {R"({"MaintenanceMode": 3})", "corrupt"},
        {"<html>", "corrupt"},
    };
    for (const auto& [file, expected] : cases) {
        // This word survives when no hint is returned and the callback stays silent, which is how
        // an invalid file differs from a corrupt one.
        std::string outcome = "invalid";
        const auto hint = TryParseServerStatusHint(BytesOf(file), [&](auto) { outcome = "corrupt"; });
        if (hint) outcome = hint->MaintenanceMode ? hint->MaintenanceMode->StartTime.ToString() : "nothing";
        EXPECT_EQ(outcome, expected) << file;
    }
}

TEST_F(NetworkChecksTest, ASilentStatusSourceIsGivenUpForTheSecondary) {
    const auto hint = CheckStatus();
    scheduler.Advance(Ms(1999));
    ASSERT_EQ(http.Exchanges.size(), 1u);
    scheduler.Advance(Ms(1));
    ASSERT_EQ(http.Exchanges.size(), 2u);
    EXPECT_EQ(http.Exchanges[1].Request.Url, "https://cdn-ipv6.test/Volatile/serverStatusHint.json");

    http.Answer(200, R"({"MaintenanceMode": {"StartAt": "2024-05-01"}})");
    EXPECT_TRUE(scheduler.Await(hint).MaintenanceMode);
}

TEST_F(NetworkChecksTest, WithNoReadableSourceNothingIsAnnounced) {
    const auto hint = CheckStatus();
    http.Answer(404);
    scheduler.RunUntilIdle();
    // The 404 has already moved the lookup to its second source. Headers end the first wait and
    // leave the one for the body, so the next 2000 ms finish as a read timeout, and the result is
    // an empty hint, not an error.
    http.Exchanges.back().Request.OnHeadersReceived();
    scheduler.Advance(Ms(2000));
    EXPECT_FALSE(scheduler.Await(hint).MaintenanceMode);
    EXPECT_TRUE(log.Contains("source read timed out"));
}

// One failure leaves the result unknown and the second makes it false. The 403 then makes it true,
// since even a refusal proves that the host was reached.
TEST_F(NetworkChecksTest, TheNetworkIsUnreachableFromTheSecondFailureUntilAnyAnswer) {
    const auto box = std::make_shared<NetworkProbeResultBox>();
    const auto probe = RunNetworkProbeAsync(scheduler, http, log.Channel(), "https://cdn.test/", {}, box);
    http.Fail();
    scheduler.Advance(Ms(500));
    EXPECT_EQ(box->load(), std::nullopt);
    http.Fail();
    scheduler.Advance(Ms(1000));
    EXPECT_EQ(box->load(), false);
    http.Answer(403);
    scheduler.Await(probe);
    EXPECT_EQ(box->load(), true);
    EXPECT_EQ(http.Exchanges.size(), 3u);
}

TEST_F(NetworkChecksTest, FiveFailedProbesWaitFourAndAHalfSecondsBeforeGivingUp) {
    const auto box = std::make_shared<NetworkProbeResultBox>();
    const auto probe = RunNetworkProbeAsync(scheduler, http, log.Channel(), "https://cdn.test/", {}, box);
    // These pauses add up to 3500 ms, and the 1000 ms after the fifth failure complete the 4500 in
    // the test's name. Each is split to show the probe still running one millisecond before the
    // pause is over.
    for (const int64_t pause : {500, 1000, 1000, 1000}) {
        http.Fail();
        scheduler.Advance(Ms(pause - 1));
        EXPECT_FALSE(probe.IsDone());
        scheduler.Advance(Ms(1));
    }
    http.Fail();
    EXPECT_EQ(http.Exchanges.size(), 5u);
    EXPECT_EQ(box->load(), false);
    // The box already reads false here, but the final message waits for the last pause, in which
    // no sixth request is sent.
    EXPECT_FALSE(log.Contains("All network probes failed"));

    scheduler.Advance(Ms(1000));
    scheduler.Await(probe);
    EXPECT_TRUE(log.Contains("All network probes failed. Network is not reachable."));
    EXPECT_EQ(http.Exchanges.size(), 5u);
}

TEST_F(NetworkChecksTest, DiagnosticsNameTheFirstStepThatFailsOnEachPath) {
    network.Listen(1, WireProtocol::EncodeProtocolHeader(ProtocolStatus::ClusterRunning, "GAME"));
    network.Listen(2, WireProtocol::EncodeProtocolHeader(ProtocolStatus::InMaintenance, "GAME"));
    network.Listen(3, {});
    network.Listen(443, BytesOf("HTTP/"));
    // Port 1 is listed twice but reported once, as the four letters A to D show. Port 3 accepts
    // and stays silent, and port 4 has no listener.
    const auto run = NetworkDiagnostics{scheduler, network, http, "GAME"}.GenerateReport(
        DiagnosticTargets::For("game.test", {1, 2, 3, 4, 1}, false, cdn));

    scheduler.Advance(Ms(250));
    http.Answer(500);
    // 250 and 4749 bring the clock to 4999 ms, one short of the timeout. The report can be read
    // while the run is still filling it.
    scheduler.Advance(Ms(4749));
    EXPECT_THAT(run.Report->ToPlayerFacingString(false), HasSubstr("[C/ipv4] transfer pending"));
    EXPECT_FALSE(run.Completion.IsDone());
    scheduler.Advance(Ms(1));
    ASSERT_TRUE(run.Completion.IsDone());

    // Times count whole tenths of a second: the IPv6 HTTP check, answered at 250 ms, reads s2
    // although its status was 500, and the unanswered IPv4 one reads f50 after 5000 ms. IPv6 steps
    // that need an address end in df because the network resolves none.
    EXPECT_EQ(run.Report->ToEncodedString(),
              "GS:A4s0.B4pf.C4xf.D4tf.A6df.B6df.C6df.D6df\n"
              "CDN:S4s0.S6df.H4f50.H6s2 I:G4s0.G6df.M4s0.M6df.A4s0.A6df");
    const auto& gateways = run.Report->GameServerIPv4->Gateways;
    EXPECT_EQ(gateways.At(2).ProtocolStatus->Error, "InMaintenance");
    EXPECT_EQ(gateways.At(4).TcpHandshakeStatus->Error, "refused");
    EXPECT_EQ(network.Ports[2]->Written.size(), 1u) << "the probe says that it abandons the connection";

    const ProbeAnalyticsParams params = run.Report->GetAnalyticsParams();
    EXPECT_EQ(std::get<std::string>(params.At("gs_ipv4_3_status")), "transfer_failed");
    EXPECT_EQ(std::get<int32_t>(params.At("gs_ipv4_3_elapsed_ms")), 5000);
}

TEST_F(NetworkChecksTest, AReplacedRunStillCallsBackWithItsOwnReport) {
    NetworkDiagnosticsManager manager({scheduler, network, http, "GAME"});
    std::vector<std::string> hosts;
    const auto record = [&](const NetworkDiagnosticReport& report) {
        hosts.push_back(*report.GameServerIPv4->Hostname);
    };
    manager.StartNewReport({.GameHostIPv4 = "one"}, record);
    // Starting the second run neither cancels the first nor redirects its callback; the manager
    // merely keeps the newer report as its last one.
    manager.StartNewReport({.GameHostIPv4 = "two"}, record);
    scheduler.Advance(NetworkDiagnostics::DefaultTimeout);

    EXPECT_THAT(hosts, testing::UnorderedElementsAre("one", "two"));
    EXPECT_EQ(manager.LastNetworkDiagnosticReport()->GameServerIPv4->Hostname, "two");
}

TEST(NetworkDiagnosticReportTest, AnEmptyReportReadsAsPending) {
    const NetworkDiagnosticReport empty;
    // With no gateways the GS section holds nothing but its dot, whereas the other checks exist
    // from the start and read as pending.
    EXPECT_EQ(empty.ToEncodedString(), "GS:.\nCDN:S4dp.S6dp.H4p.H6p I:G4dp.G6dp.M4dp.M6dp.A4dp.A6dp");
    EXPECT_THAT(empty.ToPlayerFacingString(true),
                testing::StartsWith("<b>Game Servers:</b>\n\n<b>Game CDN:</b>\n[C/ipv4] dns pending\n"));
}

} // namespace
} // namespace Vantor
