// The transports on real sockets and real threads, against a server on the loopback interface.
#include <gmock/gmock.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <thread>

#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/transport/network/asio_network.h"
#include "sdk/connection/transport/tls_message_transport.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/async/thread_scheduler.h"
#include "tests/support/connection/test_certificates.h"

namespace Vantor {
namespace {

using asio::ip::tcp;

// Bounds each wait on real threads. A wait ends when its task is done, so the full minute is spent
// only when something hangs.
constexpr VantDuration Patience = VantDuration::FromSeconds(60);

/// Serves one connection: greets, then answers each `SessionPing` with a `SessionPong`.
class PongServer {
public:
    // Without an identity the server speaks plain TCP. The thread's lambda holds its own copy of
    // the identity, because it may still run after the constructor's argument is gone.
    explicit PongServer(std::optional<ServerIdentity> identity) : _thread([this, identity] { Run(identity); }) {}

    int Port() const { return _port; }

private:
    // The socket and the TLS stream are locals, so leaving by return or by exception closes the
    // connection. A failed read or handshake arrives as a system_error and ends the thread
    // quietly; an exception of another kind would escape the thread function and terminate the
    // process.
    void Run(const std::optional<ServerIdentity>& identity) try {
        tcp::socket socket = _acceptor.accept();
        if (!identity) return Serve(socket);

        asio::ssl::context context(asio::ssl::context::tls_server);
        context.use_certificate_chain(asio::buffer(identity->Certificate));
        context.use_private_key(asio::buffer(identity->PrivateKey), asio::ssl::context::pem);
        asio::ssl::stream<tcp::socket&> tls(socket, context);
        tls.handshake(asio::ssl::stream_base::server);
        Serve(tls);
    } catch (const std::system_error&) {
        // The client has left.
    }

    static void Serve(auto& stream) {
        asio::write(stream, asio::buffer(WireProtocol::EncodeProtocolHeader(ProtocolStatus::ClusterRunning, "QZV3")));
        asio::write(stream, asio::buffer(WireProtocol::EncodeMessage(Handshake::ServerHello())));
        // The loop has no exit of its own: it ends when a read or write throws, as it does once
        // the client disconnects.
        while (true) {
            std::vector<uint8_t> bytes(WireProtocol::PacketHeaderSize);
            asio::read(stream, asio::buffer(bytes));
            const WirePacketHeader header = WireProtocol::DecodePacketHeader(bytes);
            // One buffer holds first the four header bytes and then the payload. Payloads of other
            // packet types are read too before they are skipped, or the next header would be
            // decoded from the middle of a packet.
            bytes.resize(header.PayloadSize);
            asio::read(stream, asio::buffer(bytes));
            if (header.Type != WirePacketType::Message) continue;

            const MessagePtr message = WireProtocol::DecodeMessage(bytes);
            if (const auto* ping = message.As<SessionPing>()) {
                asio::write(stream, asio::buffer(WireProtocol::EncodeMessage(SessionPong(ping->Id))));
            }
        }
    }

    asio::io_context _context;
    // Port 0 lets the system pick a free one. Members are built in this order, so the socket
    // listens and the port is known before the thread starts. On destruction the thread goes first
    // and is joined while the acceptor still exists, so a test must connect and leave again or the
    // destructor blocks.
    tcp::acceptor _acceptor{_context, {asio::ip::address_v4::loopback(), 0}};
    const int _port = _acceptor.local_endpoint().port();
    std::jthread _thread;
};

class RealSockets : public testing::Test {
protected:
    /// Ends with the peer's description, or with the error that came instead.
    template <class Transport>
    std::string Connect(const std::string& host, int port) {
        TcpTransportConfig config;
        config.GameMagic = "QZV3";
        config.ServerHostIPv4 = host;
        config.ServerPort = port;
        transport = std::make_shared<Transport>(services, LogChannel::Empty(), config);

        const TaskCompletionSource<std::string> outcome;
        // Both handlers complete the one task awaited below. They are subscribed before Open,
        // since the events come from other threads and could otherwise be missed.
        transport->OnConnect.SubscribePermanently(
            [outcome](const auto&, const auto& report) { outcome.SetResult(*report.TlsPeerDescription); });
        transport->OnError.SubscribePermanently([outcome](const auto& error) { outcome.SetResult(error->ToString()); });
        transport->Open();
        return Await(outcome.GetTask());
    }

    template <class T>
    T Await(const Task<T>& task) {
        scheduler.BlockUntilDone(task, Patience);
        return task.Result();
    }

    /// Each thread's pings must come back once each, in its own order.
    void ExchangeFromManyThreadsThenClose() {
        constexpr int NumThreads = 4;
        constexpr int PingsEach = 200;
        const TaskCompletionSource<std::vector<int>> pongs;
        // The ids gather inside the handler and reach the test's thread only as a finished list of
        // 4 * 200 = 800, so a lost pong shows up as an expired wait.
        transport->OnReceive.SubscribePermanently([pongs, ids = std::vector<int>()](const MessagePtr& message) mutable {
            ids.push_back(Cast<SessionPong>(*message).Id);
            if (ids.size() == size_t{NumThreads} * PingsEach) pongs.SetResult(ids);
        });

        std::vector<std::jthread> senders;
        for (int thread = 0; thread < NumThreads; ++thread) {
            senders.emplace_back([this, thread] {
                for (int n = 0; n < PingsEach; ++n) {
                    transport->EnqueueSendMessage(MakeShared<SessionPing>(thread * PingsEach + n));
                }
                EXPECT_TRUE(scheduler.BlockUntilDone(transport->EnqueueWriteFence(), Patience));
            });
        }
        // Destroying the jthreads joins them, so every ping is enqueued and fenced before the
        // results are checked.
        senders.clear();

        std::array<int, NumThreads> next = {};
        // Id 405 came from thread 405 / 200 = 2 as its ping 405 % 200 = 5, so next[2] must stand
        // at 5 when it returns. A duplicate or a swap within one thread fails; the interleaving
        // between threads is free.
        for (const int id : Await(pongs.GetTask())) ASSERT_EQ(id % PingsEach, next.at(id / PingsEach)++);

        const TaskCompletionSource<std::string> end;
        transport->OnError.SubscribePermanently([end](const auto& error) { end.SetResult(error->ToString()); });
        transport->EnqueueClose();
        EXPECT_EQ(Await(end.GetTask()), "EnqueuedCloseError");
    }

    // The order matters: services are built from the authority's trust store and the scheduler,
    // and the transport comes last so that it is destroyed before everything it uses.
    TestCertificateAuthority authority;
    ThreadScheduler scheduler;
    NetworkServices services{scheduler, std::make_shared<AsioNetwork>(authority.TrustStorePath())};
    std::shared_ptr<MessageTransport> transport;
};

TEST_F(RealSockets, PlainTcpCarriesMessagesFromManyThreads) {
    const PongServer server(std::nullopt);
    ASSERT_EQ(Connect<TcpMessageTransport>("127.0.0.1", server.Port()), "tcp");
    ExchangeFromManyThreadsThenClose();
}

TEST_F(RealSockets, TlsCarriesMessagesFromManyThreads) {
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        const PongServer server(authority.Issue("DNS:localhost,IP:127.0.0.1"));
        ASSERT_THAT(Connect<TlsMessageTransport>(host, server.Port()),
                    testing::MatchesRegex("CN=Test Authority, 1.3.6.1.4.1.388.6.3.34.5.1.1.12=[0-9A-F]{40}"));
        ExchangeFromManyThreadsThenClose();
    }
}

TEST_F(RealSockets, TlsRefusesEveryCertificateThatIsNotRight) {
    // Each case has one thing wrong: an authority the client does not trust, a second argument of
    // -1, names for another address, a host name that is not listed although its address is, and a
    // server that does not speak TLS at all.
    const std::pair<std::string, std::optional<ServerIdentity>> cases[] = {
        {"127.0.0.1", TestCertificateAuthority().Issue("IP:127.0.0.1")},
        {"127.0.0.1", authority.Issue("IP:127.0.0.1", -1)},
        {"127.0.0.1", authority.Issue("IP:127.0.0.2,DNS:localhost")},
        {"localhost", authority.Issue("IP:127.0.0.1,DNS:elsewhere")},
        {"127.0.0.1", std::nullopt},
    };
    for (const auto& [host, identity] : cases) {
        const PongServer server(identity);
        EXPECT_EQ(Connect<TlsMessageTransport>(host, server.Port()), "TlsError{ Error=NotAuthenticated }");
        // The server's destructor joins a thread that may sit in a read for as long as the client
        // is connected, so the client's end has to go first.
        transport.reset();
    }
}

TEST_F(RealSockets, APortWithoutAListenerRefuses) {
    asio::io_context context;
    // The socket is bound but never listens. That keeps the port from being given to anyone else
    // while connections to it are still refused.
    const tcp::socket reserved(context, {asio::ip::address_v4::loopback(), 0});
    EXPECT_EQ(Connect<TcpMessageTransport>("127.0.0.1", reserved.local_endpoint().port()), "ConnectionRefused");
}

} // namespace
} // namespace Vantor
