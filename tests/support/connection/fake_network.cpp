/*
 * Plays a connection in memory: the client's connect, read and write each park a completion
 * source, and the test's calls on the socket complete them. Bytes for the client queue until a
 * read takes them, and the bytes of a write count as received only once the write completes.
 * Pending reads and writes succeed in `Pump`, which therefore follows each change that may let one
 * of them through.
 */
#include "tests/support/connection/fake_network.h"

#include <algorithm>

namespace Vantor {

class FakeSocket::ClientEnd final : public INetworkStream {
public:
    explicit ClientEnd(std::weak_ptr<FakeSocket> socket) : _socket(std::move(socket)) {}

    ~ClientEnd() override {
        if (const auto socket = _socket.lock()) socket->_isClosedByClient = true;
    }

    Task<std::vector<uint8_t>> ReadAsync(size_t maxSize) override {
        const std::shared_ptr<FakeSocket> socket(_socket);
        socket->_maxReadSize = maxSize;
        // The task is taken before `Pump`, which may complete the read at once and empty the
        // optional.
        auto read = socket->_read.emplace().GetTask();
        socket->Pump();
        return read;
    }

    Task<> WriteAsync(std::vector<uint8_t> bytes) override {
        const std::shared_ptr<FakeSocket> socket(_socket);
        socket->_beingWritten = std::move(bytes);
        Task<> write = socket->_write.emplace().GetTask();
        socket->Pump();
        return write;
    }

    Task<TlsPeer> AuthenticateAsClientAsync(std::string) override {
        return std::shared_ptr(_socket)->Handshake.GetTask();
    }

private:
    std::weak_ptr<FakeSocket> _socket;
};

void FakeSocket::Accept() {
    // An attempt can be answered once: the exchange empties the optional, so `value()` throws on a
    // second accept or refusal.
    std::exchange(_connect, std::nullopt).value().SetResult(std::make_shared<ClientEnd>(weak_from_this()));
}

void FakeSocket::Refuse(SocketError error) {
    std::exchange(_connect, std::nullopt).value().SetError(SocketException(error, "not accepted"));
}

void FakeSocket::Send(std::span<const uint8_t> bytes) {
    _toClient.insert(_toClient.end(), bytes.begin(), bytes.end());
    Pump();
}

void FakeSocket::Close() {
    _isClosed = true;
    Pump();
}

void FakeSocket::Reset() {
    const IOException error("reset", std::make_exception_ptr(SocketException(SocketError::ConnectionReset, "reset")));
    _write ? _write->SetError(error) : _read.value().SetError(error);
}

void FakeSocket::SetStalled(bool isStalled) {
    _isStalled = isStalled;
    Pump();
}

void FakeSocket::Pump() {
    if (_write && !_isStalled) {
        _received.insert(_received.end(), _beingWritten.begin(), _beingWritten.end());
        std::exchange(_write, std::nullopt)->SetResult();
    }
    if (_read && (_isClosed || !_toClient.empty())) {
        // With 5 bytes queued and a maximum of 3, this read gets 3 and the next gets 2. Once the
        // socket is closed and the queue is empty, a read gets no bytes, which marks the end of
        // the stream.
        const auto end = _toClient.begin() + static_cast<ptrdiff_t>(std::min(_maxReadSize, _toClient.size()));
        std::vector<uint8_t> bytes(_toClient.begin(), end);
        _toClient.erase(_toClient.begin(), end);
        std::exchange(_read, std::nullopt)->SetResult(std::move(bytes));
    }
}

Task<std::vector<IpAddress>> FakeNetwork::ResolveAsync(std::string hostname) {
    if (!Hosts.contains(hostname)) throw SocketException(SocketError::Other, "no such host");
    co_return Hosts[hostname];
}

Task<NetworkStreamPtr> FakeNetwork::ConnectAsync(IpAddress address, int) {
    return Sockets.emplace_back(std::make_shared<FakeSocket>(std::move(address)))->_connect->GetTask();
}

} // namespace Vantor
