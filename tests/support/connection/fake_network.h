// A network in memory on which the test plays the far side, step by step. For use with a `ManualScheduler`.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>

#include "sdk/connection/transport/network/network.h"

namespace Vantor {

/// The server's end of one connection attempt.
class FakeSocket : public std::enable_shared_from_this<FakeSocket> {
public:
    explicit FakeSocket(IpAddress address) : Address(std::move(address)) {}

    const IpAddress Address;
    /// Set it to end the client's TLS handshake.
    const TaskCompletionSource<TlsPeer> Handshake;

    void Accept();
    void Refuse(SocketError error = SocketError::ConnectionRefused);

    void Send(std::span<const uint8_t> bytes);
    void Close();
    /// Fails the client's pending write if there is one, else its read.
    void Reset();

    /// While stalled, the client's writes stay pending.
    void SetStalled(bool isStalled);
    /// What the client has written since the last call.
    std::vector<uint8_t> TakeReceived() { return std::exchange(_received, {}); }
    bool IsClosedByClient() const { return _isClosedByClient; }

private:
    friend class FakeNetwork;
    class ClientEnd;

    void Pump();

    std::optional<TaskCompletionSource<NetworkStreamPtr>> _connect{std::in_place};
    std::optional<TaskCompletionSource<std::vector<uint8_t>>> _read;
    std::optional<TaskCompletionSource<>> _write;
    size_t _maxReadSize = 0;
    std::deque<uint8_t> _toClient;
    std::vector<uint8_t> _beingWritten;
    std::vector<uint8_t> _received;
    bool _isStalled = false;
    bool _isClosed = false;
    bool _isClosedByClient = false;
};

class FakeNetwork final : public INetwork {
public:
    /// Any other name fails to resolve.
    std::map<std::string, std::vector<IpAddress>> Hosts;
    /// Every connect so far. Each stays pending until it is accepted or refused.
    std::vector<std::shared_ptr<FakeSocket>> Sockets;

    Task<std::vector<IpAddress>> ResolveAsync(std::string hostname) override;
    Task<NetworkStreamPtr> ConnectAsync(IpAddress address, int port) override;
};

} // namespace Vantor
