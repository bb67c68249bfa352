/*
 * Builds and parses incident ids, and converts reports to and from the compressed bytes that cross
 * the network. An id consists of a time and a random suffix, and both can be read back from its
 * text. The sending path checks the size before and after compression; the receiving path applies
 * the same two limits in the opposite order.
 */
#include "sdk/connection/incidents/incident_util.h"

#include "sdk/connection/incidents/incident_report.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/compression/compress_util.h"
#include "sdk/serialization/io/byte_encoding.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::PlayerIncidentUtil {
namespace {

constexpr size_t HalfIdLength = 16;
constexpr int32_t MaxReasonLength = 256;

uint64_t ParseHalf(std::string_view id, size_t half) {
    // Checked before the split, because `substr` would throw an exception of another type for an
    // id that is too short. Half 0 is characters 0 to 15, half 1 is characters 16 to 31.
    if (!IsValidIncidentId(id)) throw ArgumentException("An incident id is 32 lowercase hexadecimal digits", "id");
    return ParseHexUInt64(id.substr(half * HalfIdLength, HalfIdLength));
}

} // namespace

std::string EncodeIncidentId(VantTime occurredAt, uint64_t suffix) {
    // Both halves are padded to 16 digits, which the parsing by position relies on. A time of 1000
    // ms gives 00000000000003e8, and a suffix of 1 gives 0100000000000000.
    return Format("{0:x16}{1:x16}", occurredAt.MillisecondsSinceEpoch, ByteEncoding::SwapBytes(suffix));
}

std::string NewIncidentId(VantTime occurredAt) {
    return EncodeIncidentId(occurredAt, EntropySource::Current().NextUInt64());
}

bool IsValidIncidentId(std::string_view id) {
    // Uppercase digits are refused, so an id has a single spelling.
    return id.size() == 2 * HalfIdLength && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

VantTime GetOccurredAtFromIncidentId(std::string_view id) {
    return VantTime{static_cast<int64_t>(ParseHalf(id, 0))};
}

uint64_t GetSuffixFromIncidentId(std::string_view id) {
    // The second swap undoes the one made in `EncodeIncidentId`.
    return ByteEncoding::SwapBytes(ParseHalf(id, 1));
}

std::string TruncateReason(std::string_view reason) {
    return std::string(Utf16Prefix(reason, MaxReasonLength));
}

std::string ComputeFingerprint(std::string_view type, std::string_view subType, std::string_view reason) {
    // The separators keep the parts apart: without them, "ab" with "c" would hash like "a" with
    // "bc".
    return ComputeMD5(Format("{0}/{1}/{2}", type, subType, reason));
}

std::optional<std::vector<uint8_t>> TryCompressIncidentForNetworkDelivery(const LogChannel& log,
                                                                          const PlayerIncidentReport& report) {
    return TryCompressIncidentForNetworkDelivery(
        log, VantSerialization::SerializeTagged(report, VantSerializationFlags::SendOverNetwork));
}

std::optional<std::vector<uint8_t>> TryCompressIncidentForNetworkDelivery(const LogChannel& log,
                                                                          std::span<const uint8_t> serialized) {
    // Applies however well the report would compress, because the receiver limits the decompressed
    // size too. Exactly 4 MiB still passes.
    if (std::ssize(serialized) > MaxUncompressedPayloadSize) {
        log.Warning(
            "Vantor uncompressed incident report too large: reportSize={ReportUncompressedSize} (max is "
            "{MaxUncompressedSize})",
            serialized.size(), MaxUncompressedPayloadSize);
        return std::nullopt;
    }
    std::vector<uint8_t> compressed = CompressUtil::DeflateCompress(serialized);
    if (std::ssize(compressed) > MaxCompressedPayloadSize) {
        log.Warning(
            "Vantor compressed incident report too large: compressedSize={CompressedSize} (max is "
            "{MaxCompressedSize}).",
            compressed.size(), MaxCompressedPayloadSize);
        return std::nullopt;
    }
    return compressed;
}

DeliveredIncident DecompressNetworkDeliveredIncident(std::span<const uint8_t> payload) {
    if (std::ssize(payload) > MaxCompressedPayloadSize) {
        throw ArgumentException(Format(
            "Compressed incident is too large. Payload was {0} bytes which is more than MaxCompressedPayloadSize: {1}",
            payload.size(), MaxCompressedPayloadSize));
    }
    // The limit bounds the output, since a small payload can inflate to many times its size.
    const std::vector<uint8_t> serialized = CompressUtil::DeflateDecompress(payload, MaxUncompressedPayloadSize);
    Owned<PlayerIncidentReport> report = VantSerialization::DeserializeTagged<PlayerIncidentReport>(serialized);
    // The tagged form can also stand for null, which decompresses and deserializes without an
    // error.
    if (!report) throw ArgumentException("Incident report is null. Not allowed.");
    return {std::move(report), static_cast<int32_t>(serialized.size())};
}

} // namespace Vantor::PlayerIncidentUtil
