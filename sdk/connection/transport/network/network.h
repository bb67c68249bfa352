// What the transports need of the platform: name resolution, TCP and TLS. `AsioNetwork` is the real implementation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/async/task.h"
#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

VANT_ENUM(AddressFamily, IPv4, IPv6);

struct IpAddress {
    AddressFamily Family = AddressFamily::IPv4;
    std::string Text;

    bool operator==(const IpAddress&) const = default;
};

enum class SocketError { Other, ConnectionRefused, ConnectionAborted, ConnectionReset, NotConnected };

class SocketException : public Exception {
public:
    SocketException(SocketError error, std::string message) : Exception(std::move(message)), Error(error) {}
    VANT_EXCEPTION_NAME(SocketException)

    SocketError Error;
};

/// The TLS handshake was rejected, by either side.
VANT_EXCEPTION(AuthenticationException, Exception);

struct TlsPeer {
    bool IsEncrypted = false;
    std::string Issuer;
    /// The SHA-1 of the certificate, in upper-case hexadecimal.
    std::string Thumbprint;
};

/// A connected stream, which closes with its last owner; operations still in flight then fail. At most one read and
/// one write may be in flight. They fail with an `IOException` around the `SocketException`.
class INetworkStream {
public:
    virtual ~INetworkStream() = default;

    /// At least one byte, or none once the peer has closed.
    virtual Task<std::vector<uint8_t>> ReadAsync(size_t maxSize) = 0;
    virtual Task<> WriteAsync(std::vector<uint8_t> bytes) = 0;

    /// Switches the stream to TLS. The server's certificate must chain to a trusted root, be within its validity
    /// period and match the host name; else the task fails with an `AuthenticationException`.
    virtual Task<TlsPeer> AuthenticateAsClientAsync(std::string hostname) = 0;
};

using NetworkStreamPtr = std::shared_ptr<INetworkStream>;

/// May be called from any thread. Tasks fail with a `SocketException`.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// All addresses of a name, in the resolver's order. A literal, also one in brackets, gives itself.
    virtual Task<std::vector<IpAddress>> ResolveAsync(std::string hostname) = 0;
    virtual Task<NetworkStreamPtr> ConnectAsync(IpAddress address, int port) = 0;
};

} // namespace Vantor
