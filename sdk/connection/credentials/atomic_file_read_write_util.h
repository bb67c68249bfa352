// Small files that must survive a crash: the payload travels in a checksummed envelope, and the previous copy stays
// beside the file until the new one is in place. The files are readable by their owner only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantor::AtomicFileReadWriteUtil {

/// "HEAD", version, length, payload, checksum, "TAIL"; the numbers are big-endian.
std::vector<uint8_t> WrapEnvelope(std::span<const uint8_t> payload);
std::optional<std::vector<uint8_t>> TryUnwrapEnvelope(std::span<const uint8_t> bytes);

bool TryWriteEnvelope(const std::string& path, std::span<const uint8_t> payload);
std::optional<std::vector<uint8_t>> TryReadEnvelopeFromFile(const std::string& path);

/// Wherever it is interrupted, `TryReadBlob` afterwards gives the previous payload or this one.
bool TryWriteBlob(const std::string& path, std::span<const uint8_t> payload);
std::optional<std::vector<uint8_t>> TryReadBlob(const std::string& path);

/// Deletes the file and its previous copy. Throws `IOException`.
void DeleteBlob(const std::string& path);
bool TryDeleteBlob(const std::string& path);

} // namespace Vantor::AtomicFileReadWriteUtil
