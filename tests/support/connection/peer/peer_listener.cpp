/*
 * Runs an asio loop on a thread of its own, where each accepted connection is read by one
 * coroutine and written by another. The reader passes bytes to the receiver that the acceptor
 * returned, while `Send` and `Close` only leave work for the writer. No state is locked, so the
 * acceptor, the receivers, `Send` and `Close` must stay on that thread, and other threads enter
 * through `Run`.
 */
#include "tests/support/connection/peer/peer_listener.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>

namespace Vantor {
namespace {

using asio::use_awaitable;
using asio::ip::tcp;

class Socket final : public PeerSocket, public std::enable_shared_from_this<Socket> {
public:
    Socket(tcp::socket socket, asio::ssl::context& tls, bool useTls)
        : _stream(std::move(socket), tls), _useTls(useTls) {}

    // The pointer is taken by value so that the coroutine keeps its socket alive.
    static asio::awaitable<void> Serve(std::shared_ptr<Socket> self, const PeerListener::Acceptor& onAccepted) {
        try {
            co_await self->Receive(onAccepted);
        } catch (const std::exception&) {
            // The end of the stream also arrives as an exception, so this is the normal way out of
            // the endless read loop.
            self->Close();
        }
    }

    void Send(std::vector<uint8_t> bytes) override {
        if (_isClosing) return;
        _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
        StartWriting();
    }

    void Close() override {
        _isClosing = true;
        StartWriting();
    }

private:
    asio::awaitable<void> Receive(const PeerListener::Acceptor& onAccepted) {
        _stream.next_layer().set_option(tcp::no_delay(true));
        if (_useTls) co_await _stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);

        const PeerListener::Receiver receive = onAccepted(shared_from_this());
        std::array<uint8_t, 4096> bytes{};
        while (true) {
            const auto buffer = asio::buffer(bytes);
            const size_t size = co_await (_useTls ? _stream.async_read_some(buffer, use_awaitable)
                                                  : _stream.next_layer().async_read_some(buffer, use_awaitable));
            // After a close, input is read and thrown away until the writer closes the socket and
            // the read fails.
            if (!_isClosing) receive(std::span(bytes).first(size));
        }
    }

    void StartWriting() {
        // One writer at a time keeps writes from overlapping and bytes in order. A close with
        // nothing unsent starts one too, since it is the writer that closes the socket.
        if (!std::exchange(_isWriting, true)) {
            asio::co_spawn(_stream.get_executor(), Write(shared_from_this()), asio::detached);
        }
    }

    asio::awaitable<void> Write(std::shared_ptr<Socket> /*keepAlive*/) {
        try {
            while (!_unsent.empty()) {
                // Taken out first, because `Send` may append to `_unsent` while the write is
                // suspended. The loop then picks up those bytes next.
                const std::vector<uint8_t> bytes = std::exchange(_unsent, {});
                co_await (_useTls ? asio::async_write(_stream, asio::buffer(bytes), use_awaitable)
                                  : asio::async_write(_stream.next_layer(), asio::buffer(bytes), use_awaitable));
            }
        } catch (const std::system_error&) {
            _isClosing = true;
        }
        // Nothing suspends between the last check of `_unsent` and this line, so bytes sent later
        // find the flag down and start a new writer.
        _isWriting = false;
        if (_isClosing) _stream.next_layer().close();
    }

    asio::ssl::stream<tcp::socket> _stream;
    const bool _useTls;
    std::vector<uint8_t> _unsent;
    bool _isWriting = false;
    bool _isClosing = false;
};

} // namespace

struct PeerListener::Loop {
    Loop(int port, PeerListener::Acceptor onAccepted)
        : OnAccepted(std::move(onAccepted)),
          Listener(Context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {}

    asio::awaitable<void> Accept(bool useTls) {
        while (true) {
            auto socket = std::make_shared<Socket>(co_await Listener.async_accept(use_awaitable), Tls, useTls);
            asio::co_spawn(Context, Socket::Serve(std::move(socket), OnAccepted), asio::detached);
        }
    }

    // Members are destroyed in reverse order. The context drops its suspended coroutines while
    // `OnAccepted` and `Tls`, to which they refer, still exist.
    const PeerListener::Acceptor OnAccepted;
    asio::ssl::context Tls{asio::ssl::context::tls_server};
    asio::io_context Context;
    tcp::acceptor Listener;
    const int Port = Listener.local_endpoint().port();
    std::thread Thread;
};

PeerListener::PeerListener(int port, const std::optional<ServerIdentity>& identity, Acceptor onAccepted)
    : _loop(std::make_unique<Loop>(port, std::move(onAccepted))) {
    if (identity) {
        _loop->Tls.use_certificate_chain(asio::buffer(identity->Certificate));
        _loop->Tls.use_private_key(asio::buffer(identity->PrivateKey), asio::ssl::context::pem);
    }
    asio::co_spawn(_loop->Context, _loop->Accept(identity.has_value()), asio::detached);
    // Started last, so that the setup above cannot race with the loop.
    _loop->Thread = std::thread([&context = _loop->Context] { context.run(); });
}

PeerListener::~PeerListener() {
    _loop->Context.stop();
    // The thread has to leave the loop before `_loop` is freed.
    _loop->Thread.join();
}

int PeerListener::Port() const {
    return _loop->Port;
}

// Must not be called on the peer's own thread, which would wait forever for work that only it can
// run.
void PeerListener::Run(const std::function<void()>& work) const {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    asio::post(_loop->Context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

} // namespace Vantor
