// The test peer's sockets: a loopback listener, plain or TLS, and the one thread on which all of the peer runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "tests/support/connection/test_certificates.h"

namespace Vantor {

class PeerSocket {
public:
    virtual ~PeerSocket() = default;

    virtual void Send(std::vector<uint8_t> bytes) = 0;
    /// Writes what has been sent, then drops the connection without any farewell.
    virtual void Close() = 0;
};

class PeerListener {
public:
    /// Is given what a connection receives, and is dropped when the connection ends. An exception ends the connection.
    using Receiver = std::function<void(std::span<const uint8_t>)>;
    using Acceptor = std::function<Receiver(std::shared_ptr<PeerSocket>)>;

    /// Port 0 takes a free one. With an identity, connections are TLS.
    PeerListener(int port, const std::optional<ServerIdentity>& identity, Acceptor onAccepted);
    ~PeerListener();

    int Port() const;
    /// Runs the work on the peer's thread and waits for it. What it throws is thrown here.
    void Run(const std::function<void()>& work) const;

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace Vantor
