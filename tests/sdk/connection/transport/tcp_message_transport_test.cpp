/*
 * Checks how a connection is chosen among addresses and gateways, and what happens to the attempts
 * that lose or are abandoned. Sockets of the fake network are kept in the order they were opened:
 * index 0 is the first attempt, and Server() is the newest. DNS lookups and gateway selection are
 * also called directly, without a transport.
 */
#include <set>

#include "sdk/connection/transport/server_gateway_scheduler.h"
#include "sdk/connection/transport/tls_message_transport.h"
#include "tests/sdk/connection/transport/transport_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TcpTransport : public TransportFixture {
protected:
    TcpTransport() {
        // Together with the base fixture this gives one address per family, each under its own
        // host name, so the report shows which family won.
        network->Hosts["game-ipv6"] = {{AddressFamily::IPv6, "a6"}};
        config.ServerHostIPv6 = "game-ipv6";
    }

    // Joins the addresses in the order they were returned, so a result such as BCA shows the
    // rotation at a glance.
    std::string Lookup(const std::string& host) {
        std::string texts;
        const auto lookup =
            services.Dns->GetHostAddressesAsync(host, AddressFamily::IPv4, config.DnsCacheMaxTTL, log.Channel());
        for (const IpAddress& address : scheduler.Await(lookup)) texts += address.Text;
        return texts;
    }
};

// IPv4 starts alone and IPv6 follows after one second. From then on Server() is the IPv6 socket,
// so Greet completes that one.
TEST_F(TcpTransport, IPv6JoinsOnlyAfterTheHeadStartAndTheLoserIsClosed) {
    Open();
    Wait(0.999);
    EXPECT_EQ(network->Sockets.size(), 1u);
    Wait(0.001);
    Greet();
    EXPECT_EQ(seen->Report->ChosenHostname, "game-ipv6");
    EXPECT_EQ(seen->Report->ChosenProtocol, AddressFamily::IPv6);

    // The IPv4 attempt succeeds after the race is decided. Its socket must be closed without
    // disturbing the winner.
    network->Sockets[0]->Accept();
    Settle();
    EXPECT_TRUE(network->Sockets[0]->IsClosedByClient());
    EXPECT_FALSE(Server().IsClosedByClient());
}

TEST_F(TcpTransport, TriesEveryAddressAndTellsARefusalFromAFailure) {
    network->Hosts["game"].push_back({AddressFamily::IPv4, "b4"});
    for (const SocketError firstError : {SocketError::ConnectionRefused, SocketError::Other}) {
        Open();
        // There are three addresses, two IPv4 and one IPv6, and the error may come only after the
        // third failure. No time passes here, so IPv6 does not wait out its head start once the
        // IPv4 addresses have failed. One refusal among the three is enough for ConnectionRefused.
        for (const SocketError error : {firstError, SocketError::Other, SocketError::Other}) {
            EXPECT_FALSE(seen->Error);
            Server().Refuse(error);
            Settle();
        }
        EXPECT_THAT(seen->Events,
                    ElementsAre(firstError == SocketError::Other ? "CouldNotConnectError" : "ConnectionRefused"));
    }
    EXPECT_TRUE(log.Contains("v4 connection failed with error tcp connection rejected"));

    config.ServerHostIPv4 = "unknown";
    config.ServerHostIPv6 = nullptr;
    Open();
    EXPECT_THAT(seen->Events, ElementsAre("CouldNotConnectError"));
}

TEST_F(TcpTransport, DnsAnswersRotateAndOutliveAFailedRefresh) {
    using enum AddressFamily;
    // The IPv6 entry is filtered out, and each lookup moves the remaining A, B, C on by one: BCA,
    // CAB, ABC.
    network->Hosts["three"] = {{IPv4, "A"}, {IPv6, "x"}, {IPv4, "B"}, {IPv4, "C"}};
    EXPECT_EQ(Lookup("three"), "BCA");
    network->Hosts.erase("three");
    // After exactly 5 seconds the record is still valid, so the missing host goes unnoticed. One
    // millisecond later a refresh is tried and fails, and the old record is used with a warning.
    Wait(5);
    EXPECT_EQ(Lookup("three"), "CAB");
    EXPECT_THAT(log.Warnings(), IsEmpty());

    Wait(0.001);
    EXPECT_EQ(Lookup("three"), "ABC");
    EXPECT_TRUE(log.Contains("Using expired record as a last resort. Host: three"));
    network->Hosts["three"] = {{IPv4, "D"}};
    EXPECT_EQ(Lookup("three"), "D");
}

TEST_F(TcpTransport, NothingIsWrittenInTheClearByATlsTransport) {
    Open<TlsMessageTransport>();
    // A plain transport would send a ClientAbandon on the late connection. Here no handshake has
    // taken place, so the socket is closed without a byte.
    transport->Dispose();
    Settle();
    Accept();
    EXPECT_THAT(TakeWritten(), IsEmpty());
    EXPECT_TRUE(Server().IsClosedByClient());

    Open<TlsMessageTransport>();
    Accept();
    Server().Handshake.SetResult({.IsEncrypted = false});
    // TakeWritten also lets the scheduler run, and the handshake's result is processed there,
    // before the events are checked.
    EXPECT_THAT(TakeWritten(), IsEmpty());
    EXPECT_THAT(seen->Events, ElementsAre("TlsError{ Error=NotEncrypted }"));
}

TEST_F(TcpTransport, AnAbandonedHandshakeMayFinishButNotHangForEver) {
    for (const bool finishes : {true, false}) {
        Open<TlsMessageTransport>();
        Accept();
        transport.reset();
        Settle();
        if (finishes) Server().Handshake.SetResult({.IsEncrypted = true});
        Wait(30);

        // The bool serves as the count: one ClientAbandon if the handshake finished encrypted,
        // otherwise none. In both cases the socket is closed within 30 seconds.
        EXPECT_EQ(TakeWritten(), std::vector<std::string>(finishes, "Handshake.ClientAbandon"));
        EXPECT_TRUE(Server().IsClosedByClient());
    }
}

TEST(ServerGatewayScheduler, DrawsAmongTheBackupsAfterTrouble) {
    // The first backup has no host and takes the endpoint's own, with localhost turned into
    // 127.0.0.1. Both backups say false for TLS, yet each gateway drawn must have it on.
    const ServerEndpoint endpoint{"localhost", 1, true, "",
                                  std::vector<ServerGateway>{{"", 2, false}, {"b", 3, false}}};
    const auto drawn = [&](int numFailed, int numResumed) {
        std::set<std::string> gateways;
        // The choice varies from call to call. With an even draw among three gateways, 200 tries
        // miss one of them with a chance of about 1 in 10^35, and the set's sorting makes the
        // result comparable.
        for (int i = 0; i < 200; ++i) {
            const ServerGateway gateway = ServerGatewayScheduler::SelectGatewayForConnectionResume(
                endpoint, {"previous", 9, true}, numFailed, numResumed);
            EXPECT_TRUE(gateway.EnableTls);
            gateways.insert(Format("{0}:{1}", gateway.ServerHost, gateway.ServerPort));
        }
        return gateways;
    };

    EXPECT_EQ(ServerGatewayScheduler::SelectGatewayForInitialConnection(endpoint, 0),
              (ServerGateway{"127.0.0.1", 1, true}));
    EXPECT_THAT(drawn(0, 1), ElementsAre("previous:9"));
    // The second resume without a failure leaves the previous gateway for the backups. With a
    // failed attempt the endpoint's own port joins the draw.
    EXPECT_THAT(drawn(0, 2), ElementsAre("127.0.0.1:2", "b:3"));
    EXPECT_THAT(drawn(1, 2), ElementsAre("127.0.0.1:1", "127.0.0.1:2", "b:3"));
}

} // namespace
} // namespace Vantor
