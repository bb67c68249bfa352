/*
 * Turns asio's callbacks into tasks. Work that needs the network is posted to one process-wide
 * thread, and the caller gets the task of a completion source that a handler on that thread
 * settles. A connect gives a `Stream`, whose socket, TLS layer and buffers sit in a shared `Link`;
 * as only the network thread touches a link, it needs no lock. Reads and writes go to the bare
 * socket until `AuthenticateAsClientAsync` has put the TLS layer on top. Asio's error codes become
 * the exceptions of network.h before they reach a task.
 */
#include "sdk/connection/transport/network/asio_network.h"

#include <openssl/x509v3.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <thread>

#include "sdk/core/text/ascii.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

using asio::ip::tcp;

// Only this thread runs the context, so handlers run one after another and never overlap.
class NetworkThread {
public:
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    static asio::io_context& Context() {
        // The context is never destroyed: a stream that a static holds still posts its close after the thread is gone.
        static auto& context = *new asio::io_context;
        // Initialised once even when several threads arrive together, and after the context that
        // the thread runs.
        static const NetworkThread thread(context);
        return context;
    }

private:
    // The work guard, held by the thread's own function, keeps `run` from returning while nothing
    // is queued. Without it the thread could end before the first operation is posted.
    explicit NetworkThread(asio::io_context& context)
        : _context(context), _thread([&context, busy = asio::make_work_guard(context)] { context.run(); }) {}

    // `stop` makes `run` return in spite of the work guard. Handlers that have not run by then are
    // abandoned, so the join does not wait for pending network operations.
    ~NetworkThread() {
        _context.stop();
        _thread.join();
    }

    asio::io_context& _context;
    std::thread _thread;
};

// A code without a counterpart, such as a time-out, becomes `Other`; what it was then shows only
// in the message.
SocketError SocketErrorOf(std::error_code error) {
    if (error == asio::error::connection_refused) return SocketError::ConnectionRefused;
    if (error == asio::error::connection_aborted) return SocketError::ConnectionAborted;
    if (error == asio::error::connection_reset) return SocketError::ConnectionReset;
    if (error == asio::error::not_connected) return SocketError::NotConnected;
    return SocketError::Other;
}

SocketException SocketFailure(std::error_code error) {
    return {SocketErrorOf(error), error.message()};
}

// The socket failure travels as the inner exception, so that callers can still tell its kind: a
// reset while reading gives "Could not read: ..." around a `ConnectionReset`.
IOException StreamFailure(std::string_view operation, std::error_code error) {
    return IOException(Format("Could not {0}: {1}", operation, error.message()),
                       std::make_exception_ptr(SocketFailure(error)));
}

// "[::1]" becomes "::1". A name that lacks either bracket is returned unchanged.
std::string WithoutBrackets(std::string hostname) {
    if (hostname.starts_with('[') && hostname.ends_with(']')) return hostname.substr(1, hostname.size() - 2);
    return hostname;
}

// Uses the overload that reports through an error code, because an ordinary host name is a normal
// input here and gives no value rather than an exception.
std::optional<asio::ip::address> ParseLiteral(const std::string& text) {
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(text, error);
    return error ? std::nullopt : std::optional(address);
}

IpAddress ToIpAddress(const asio::ip::address& address) {
    return {address.is_v4() ? AddressFamily::IPv4 : AddressFamily::IPv6, address.to_string()};
}

/// Makes the handshake fail unless the certificate is for this host.
void ExpectHost(SSL* session, const std::string& host) {
    // The parameters belong to the session and must not be freed. An address literal is compared
    // with the certificate's IP entries and sends no server name, since that TLS extension carries
    // DNS names only.
    X509_VERIFY_PARAM* const check = SSL_get0_param(session);
    // A wildcard in a certificate must stand for a whole label: one starting with "*." can match,
    // one starting with "www*." cannot.
    X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    // An empty name would switch the check off.
    const bool isSet = ParseLiteral(host)
                           ? X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str())
                           : !host.empty() && X509_VERIFY_PARAM_set1_host(check, host.data(), host.size()) &&
                                 SSL_set_tlsext_host_name(session, host.c_str());
    if (!isSet) throw AuthenticationException(Format("No certificate can be checked against the name '{0}'", host));
}

std::string IssuerOf(const X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    X509_NAME_print_ex(text.get(), X509_get_issuer_name(certificate), 0,
                       ASN1_STRFLGS_RFC2253 | XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV);
    char* data = nullptr;
    // The data is not null-terminated and belongs to the BIO, so the string is built from pointer
    // and length, before the BIO is freed on return.
    const auto size = static_cast<size_t>(BIO_get_mem_data(text.get(), &data));
    return {data, size};
}

// The buffer has room for the longest digest. SHA-1 fills 20 bytes of it, which give 40
// hexadecimal digits.
std::string ThumbprintOf(const X509* certificate) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    X509_digest(certificate, EVP_sha1(), digest.data(), &size);
    return ToUpperAscii(ToHexString(std::span(digest).first(size)));
}

// The order of the checks decides which error the caller sees. A broken connection comes first, as
// an `IOException`. A rejected certificate also fails the handshake, but only with a general TLS
// error, so the verdict is consulted before that error to give the precise reason. The verdict is
// also OK when the server sent no certificate at all, hence the separate null check.
void FinishHandshake(SSL* session, std::error_code error, const TaskCompletionSource<TlsPeer>& result) {
    const X509* certificate = SSL_get0_peer_certificate(session);
    const long verdict = SSL_get_verify_result(session);
    if (error && error.category() != asio::error::get_ssl_category()) {
        result.SetError(StreamFailure("complete the TLS handshake", error));
    } else if (verdict != X509_V_OK) {
        result.SetError(AuthenticationException(X509_verify_cert_error_string(verdict)));
    } else if (error || !certificate) {
        result.SetError(AuthenticationException(error ? error.message() : "The server showed no certificate"));
    } else {
        result.SetResult({SSL_get_cipher_bits(session, nullptr) > 0, IssuerOf(certificate), ThumbprintOf(certificate)});
    }
}

} // namespace

/// Loads the trust store on first use, which an offline game never comes to. Only the network thread uses it.
class AsioNetwork::TlsContext {
public:
    explicit TlsContext(std::string trustStorePath) : _trustStorePath(std::move(trustStorePath)) {}

    // The context is set up in a local and stored only when complete. If the trust file cannot be
    // loaded, the exception leaves nothing behind and the next handshake tries again.
    asio::ssl::context& Get() {
        if (_context) return *_context;

        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        // Without this mode an OpenSSL client would complete the handshake in spite of a failed
        // certificate check.
        context.set_verify_mode(asio::ssl::verify_peer);
        if (_trustStorePath.empty()) {
            context.set_default_verify_paths();
        } else {
            context.load_verify_file(_trustStorePath);
        }
        return _context.emplace(std::move(context));
    }

private:
    std::string _trustStorePath;
    std::optional<asio::ssl::context> _context;
};

class AsioNetwork::Stream final : public INetworkStream {
public:
    Stream(tcp::socket socket, std::shared_ptr<TlsContext> tlsContext)
        : _link(std::make_shared<Link>(std::move(socket), std::move(tlsContext))) {}

    // The socket may be in use on the network thread, so it is closed there rather than here. The
    // close cancels pending operations, whose handlers then fail their tasks instead of leaving
    // them waiting. An error from the shutdown, as when the peer is already gone, does not keep
    // the close from following.
    ~Stream() override {
        asio::post(NetworkThread::Context(), [link = std::move(_link)] {
            std::error_code ignored;
            std::ignore = link->Socket.shutdown(tcp::socket::shutdown_send, ignored);
            std::ignore = link->Socket.close(ignored);
        });
    }

    Task<std::vector<uint8_t>> ReadAsync(size_t maxSize) override {
        return Start<std::vector<uint8_t>>([maxSize](const std::shared_ptr<Link>& link, const auto& result) {
            // The buffer lives in the link because asio only refers to it while reading. A second
            // read at the same time would resize it under the first.
            link->ReadBuffer.resize(maxSize);
            const auto onRead = [link, result](std::error_code error, size_t size) {
                // Packets carry their own sizes, so a TLS peer that closes without saying so cannot cut one unnoticed.
                if (!error || error == asio::error::eof || error == asio::ssl::error::stream_truncated) {
                    // At the end of the stream the size is 0, so the task gives an empty vector,
                    // which tells the caller that the peer has closed.
                    result.SetResult({link->ReadBuffer.data(), link->ReadBuffer.data() + size});
                } else {
                    result.SetError(StreamFailure("read", error));
                }
            };
            link->WithTopLayer([&](auto& layer) { layer.async_read_some(asio::buffer(link->ReadBuffer), onRead); });
        });
    }

    Task<> WriteAsync(std::vector<uint8_t> bytes) override {
        return Start<void>([bytes = std::move(bytes)](const std::shared_ptr<Link>& link, const auto& result) mutable {
            // The bytes must stay in place until the handler runs. A second write before then
            // would replace the buffer that asio is still sending from.
            link->WriteBuffer = std::move(bytes);
            const auto onWritten = [link, result](std::error_code error, size_t) {
                error ? result.SetError(StreamFailure("write", error)) : result.SetResult();
            };
            // `async_write` goes on until the whole buffer is sent, whereas a single
            // `async_write_some` may stop after a part of it.
            link->WithTopLayer(
                [&](auto& layer) { asio::async_write(layer, asio::buffer(link->WriteBuffer), onWritten); });
        });
    }

    Task<TlsPeer> AuthenticateAsClientAsync(std::string hostname) override {
        return Start<TlsPeer>(
            [host = WithoutBrackets(hostname)](const std::shared_ptr<Link>& link, const auto& result) {
                // From here on `WithTopLayer` picks the TLS layer, although the handshake is still
                // to come. Reads and writes must therefore wait until this task has completed.
                link->Tls.emplace(link->Socket, link->Trust->Get());
                // Must precede the handshake, whose first message already carries the server name.
                ExpectHost(link->Tls->native_handle(), host);
                link->Tls->async_handshake(asio::ssl::stream_base::client, [link, result](std::error_code error) {
                    FinishHandshake(link->Tls->native_handle(), error, result);
                });
            });
    }

private:
    /// Touched by the network thread alone, and kept alive by the operations in flight.
    struct Link {
        tcp::socket Socket;
        std::shared_ptr<TlsContext> Trust;
        // Refers to `Socket`, so it is declared after it and destroyed before it. For the same
        // reason a link must stay where it was created.
        std::optional<asio::ssl::stream<tcp::socket&>> Tls;
        std::vector<uint8_t> ReadBuffer;
        std::vector<uint8_t> WriteBuffer;

        void WithTopLayer(const auto& use) { Tls ? use(*Tls) : use(Socket); }
    };

    // Runs the operation on the network thread with the link and the result it has to settle.
    // Whatever it throws while starting, such as a trust store that does not load or a name that
    // cannot be checked, fails the task; an exception leaving the handler would escape from `run`
    // and terminate the process.
    template <class T, class Operation>
    Task<T> Start(Operation operation) {
        const TaskCompletionSource<T> result;
        asio::post(NetworkThread::Context(), [link = _link, result, operation = std::move(operation)]() mutable {
            try {
                operation(link, result);
            } catch (...) {
                result.SetError(std::current_exception());
            }
        });
        return result.GetTask();
    }

    std::shared_ptr<Link> _link;
};

AsioNetwork::AsioNetwork(std::string trustStorePath) : _tls(std::make_shared<TlsContext>(std::move(trustStorePath))) {}

Task<std::vector<IpAddress>> AsioNetwork::ResolveAsync(std::string hostname) {
    const std::string host = WithoutBrackets(std::move(hostname));
    // A literal is answered at once, without the network thread: "[::1]" gives the single IPv6
    // address "::1".
    if (const auto literal = ParseLiteral(host)) return CompletedTask(std::vector{ToIpAddress(*literal)});

    const TaskCompletionSource<std::vector<IpAddress>> result;
    asio::post(NetworkThread::Context(), [host, result] {
        const auto resolver = std::make_shared<tcp::resolver>(NetworkThread::Context());
        // The handler holds its own resolver, because destroying a resolver cancels its lookup.
        // The service is left empty, as only the addresses are used.
        resolver->async_resolve(host, "", [resolver, result](std::error_code error, const auto& entries) {
            std::vector<IpAddress> addresses;
            for (const auto& entry : entries) addresses.push_back(ToIpAddress(entry.endpoint().address()));
            error ? result.SetError(SocketFailure(error)) : result.SetResult(std::move(addresses));
        });
    });
    return result.GetTask();
}

// Takes address literals only; a host name must go through `ResolveAsync` first. The port is
// checked before the cast, which would turn 65536 into 0.
Task<NetworkStreamPtr> AsioNetwork::ConnectAsync(IpAddress address, int port) {
    const std::optional<asio::ip::address> target = ParseLiteral(address.Text);
    if (!target || !std::in_range<uint16_t>(port)) {
        return FailedTask<NetworkStreamPtr>(SocketFailure(asio::error::invalid_argument));
    }

    const TaskCompletionSource<NetworkStreamPtr> result;
    const tcp::endpoint endpoint(*target, static_cast<uint16_t>(port));
    // The stream takes a share of the trust context, so it can still start TLS after this network
    // object is gone.
    asio::post(NetworkThread::Context(), [endpoint, result, tls = _tls] {
        const auto socket = std::make_shared<tcp::socket>(NetworkThread::Context());
        socket->async_connect(endpoint, [socket, result, tls](std::error_code error) {
            // The transport batches its writes itself.
            if (!error) std::ignore = socket->set_option(tcp::no_delay(true), error);
            error ? result.SetError(SocketFailure(error))
                  : result.SetResult(std::make_shared<Stream>(std::move(*socket), tls));
        });
    });
    return result.GetTask();
}

} // namespace Vantor
