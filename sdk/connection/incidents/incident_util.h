// Incident ids, and the compressed form in which a report crosses the network. The server shares these definitions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/logging/log_channel.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

struct PlayerIncidentReport;

namespace PlayerIncidentUtil {

constexpr int32_t MaxUncompressedPayloadSize = 4 * 1024 * 1024;
constexpr int32_t MaxCompressedPayloadSize = 128 * 1024;
/// The key of the coin flip that decides whether a report is pushed unasked.
constexpr uint32_t PushThrottlingKeyflipKey = 0x3024C295;

/// 32 hexadecimal digits: the time big-endian, so that ids sort by it, then the suffix little-endian.
std::string EncodeIncidentId(VantTime occurredAt, uint64_t suffix);
std::string NewIncidentId(VantTime occurredAt);
/// Only such an id may become a file name.
bool IsValidIncidentId(std::string_view id);
// These throw `ArgumentException` for an id that is not valid.
VantTime GetOccurredAtFromIncidentId(std::string_view id);
uint64_t GetSuffixFromIncidentId(std::string_view id);

std::string TruncateReason(std::string_view reason);
std::string ComputeFingerprint(std::string_view type, std::string_view subType, std::string_view reason);

// These give none, with a warning, for a report that is too large.
std::optional<std::vector<uint8_t>> TryCompressIncidentForNetworkDelivery(const LogChannel& log,
                                                                          const PlayerIncidentReport& report);
std::optional<std::vector<uint8_t>> TryCompressIncidentForNetworkDelivery(const LogChannel& log,
                                                                          std::span<const uint8_t> serialized);

struct DeliveredIncident {
    Owned<PlayerIncidentReport> Report;
    int32_t UncompressedSize = 0;
};
DeliveredIncident DecompressNetworkDeliveredIncident(std::span<const uint8_t> payload);

} // namespace PlayerIncidentUtil
} // namespace Vantor
