// The vocabulary of the byte stream between client and server. The server opens with one protocol header; after that
// both sides send packets, each a packet header and a payload. Every number here is shared with the server.
#pragma once

#include <cstdint>

#include "sdk/core/enum.h"

namespace Vantor {

/// A session goes ahead only with `ClusterRunning`. A header may carry a number that is not listed.
VANT_ENUM(ProtocolStatus,
    Pending = 0,
    InvalidGameMagic = 1,
    WireProtocolVersionMismatch = 2,
    ClusterRunning = 3,
    ClusterStarting = 4,
    ClusterShuttingDown = 5,
    InMaintenance = 6);

VANT_ENUM(WirePacketType, None = 0, Message = 1, Ping = 2, PingResponse = 3, HealthCheck = 4);
VANT_ENUM(WirePacketCompression, None = 0, Deflate = 1);

/// What a server's health check probes. The client neither sends nor accepts one.
VANT_FLAGS(HealthCheckTypeBits, GlobalState = 1, Database = 2);

/// The layout of a packet header's first byte. Its top three bits are written as zero and ignored when read.
namespace WirePacketFlagBits {
constexpr int TypeOffset = 0;
constexpr int TypeMask = 7;
constexpr int CompressionOffset = 3;
constexpr int CompressionMask = 3;
} // namespace WirePacketFlagBits

struct WirePacketHeader {
    WirePacketType Type = WirePacketType::None;
    WirePacketCompression Compression = WirePacketCompression::None;
    /// Without the header itself.
    int32_t PayloadSize = 0;

    bool operator==(const WirePacketHeader&) const = default;
};

} // namespace Vantor
