// The ways in which a transport's connection ends. Each connection reports exactly one, unless its owner disposes it.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "sdk/connection/transport/wire_packet.h"
#include "sdk/core/pointers.h"

namespace Vantor {

class TransportError {
public:
    virtual ~TransportError() = default;

    /// The class's name, as diagnostics report it to the server.
    virtual std::string_view Name() const = 0;
    /// The name and the details, on one line.
    std::string ToString() const;

protected:
    /// The members as "A=1, B=2".
    virtual std::string Details() const { return ""; }
};

using TransportErrorPtr = Shared<const TransportError>;

/// Goes in the public part of every class of error.
#define VANT_TRANSPORT_ERROR_NAME(Class)     \
    std::string_view Name() const override { \
        return #Class;                       \
    }

/// Defines a class of error that has no members.
#define VANT_TRANSPORT_ERROR(Class, Base) \
    struct Class : Base {                 \
        VANT_TRANSPORT_ERROR_NAME(Class)  \
    }

/// The owner asked to close, and everything queued before that has been written.
VANT_TRANSPORT_ERROR(EnqueuedCloseError, TransportError);
/// The server's first message was not its hello.
VANT_TRANSPORT_ERROR(MissingHelloError, TransportError);
/// The peer closed the stream.
VANT_TRANSPORT_ERROR(StreamClosedError, TransportError);
/// Neither IPv4 nor IPv6 gave a connection.
VANT_TRANSPORT_ERROR(CouldNotConnectError, TransportError);

VANT_TRANSPORT_ERROR(TimeoutError, TransportError);
VANT_TRANSPORT_ERROR(ConnectTimeoutError, TimeoutError);
VANT_TRANSPORT_ERROR(HeaderTimeoutError, TimeoutError);
VANT_TRANSPORT_ERROR(ReadTimeoutError, TimeoutError);
VANT_TRANSPORT_ERROR(WriteTimeoutError, TimeoutError);
/// No connection, and at least one address refused it. It counts as a time-out wherever it is not tested for first.
VANT_TRANSPORT_ERROR(ConnectionRefused, TimeoutError);

struct ProtocolStatusError : TransportError {
    explicit ProtocolStatusError(ProtocolStatus status) : Status(status) {}
    VANT_TRANSPORT_ERROR_NAME(ProtocolStatusError)
    std::string Details() const override;

    ProtocolStatus Status;
};

struct InvalidGameMagic : TransportError {
    explicit InvalidGameMagic(uint32_t magic) : Magic(magic) {}
    VANT_TRANSPORT_ERROR_NAME(InvalidGameMagic)
    std::string Details() const override;

    /// The first four bytes received, the first one most significant.
    uint32_t Magic;
};

struct WireProtocolVersionMismatch : TransportError {
    explicit WireProtocolVersionMismatch(int32_t version) : ServerProtocolVersion(version) {}
    VANT_TRANSPORT_ERROR_NAME(WireProtocolVersionMismatch)
    std::string Details() const override;

    int32_t ServerProtocolVersion;
};

struct WireFormatError : TransportError {
    explicit WireFormatError(std::exception_ptr exception) : DecodeException(std::move(exception)) {}
    VANT_TRANSPORT_ERROR_NAME(WireFormatError)
    std::string Details() const override;

    std::exception_ptr DecodeException;
};

struct StreamIOFailedError : TransportError {
    VANT_NESTED_ENUM(OpType, Read = 0, Write = 1);

    StreamIOFailedError(OpType op, std::exception_ptr exception) : Op(op), Exception(std::move(exception)) {}
    VANT_TRANSPORT_ERROR_NAME(StreamIOFailedError)
    std::string Details() const override;

    OpType Op;
    std::exception_ptr Exception;
};

/// Any unexpected failure inside the connection task, a listener's included.
struct StreamExecutorError : TransportError {
    explicit StreamExecutorError(std::exception_ptr exception) : Exception(std::move(exception)) {}
    VANT_TRANSPORT_ERROR_NAME(StreamExecutorError)
    std::string Details() const override;

    std::exception_ptr Exception;
};

struct TlsError : TransportError {
    VANT_NESTED_ENUM(ErrorCode, NotAuthenticated = 0, FailureWhileAuthenticating = 1, NotEncrypted = 2);

    explicit TlsError(ErrorCode error) : Error(error) {}
    VANT_TRANSPORT_ERROR_NAME(TlsError)
    std::string Details() const override;

    ErrorCode Error;
};

/// Carries an error from where it is found up to the connection task, which reports it and ends.
struct TransportFailure : std::exception {
    explicit TransportFailure(TransportErrorPtr error) : Error(std::move(error)) {}

    TransportErrorPtr Error;
};

template <class E, class... Args>
[[noreturn]] void FailTransport(Args&&... args) {
    throw TransportFailure(MakeShared<E>(std::forward<Args>(args)...));
}

} // namespace Vantor
