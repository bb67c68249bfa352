// The state checksum, by which client and server prove that they have computed the same model: a hash of the model's
// serialized form without its `NoChecksum` members. Every detail of it is part of the protocol.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sdk/core/pointers.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/serialization_flags.h"

namespace Vantor {

class IGameConfigDataResolver;
class IModel;
class LogChannel;
struct TypeInfo;

/// Stands where a checksum was not computed. Nothing is compared with it.
inline constexpr uint32_t NoChecksumComputed = 0;

namespace JournalUtil {

inline constexpr int32_t InitialBufferCapacity = 128;

/// Leaves the hashed bytes in the buffer. Allocates nothing once the buffer has grown to the model's size.
uint32_t ComputeChecksum(FlatIOBuffer& buffer, const IModel& model);
/// The checksum of a model that has already been serialized for it.
uint32_t HashState(std::span<const uint8_t> checksumSerialization);

/// Replaces the buffer's contents with the model, written as a value of its own concrete type.
void Serialize(FlatIOBuffer& buffer, const IModel& model, VantSerializationFlags flags, int32_t logicVersion);
Shared<IModel> Deserialize(const TypeInfo& modelType, std::span<const uint8_t> bytes,
                           const IGameConfigDataResolver* resolver, int32_t logicVersion);

} // namespace JournalUtil

/// Computes checksums, or only pretends to.
class JournalChecksumHelper {
public:
    explicit JournalChecksumHelper(bool computeChecksums) : _computeChecksums(computeChecksums) {}

    /// When switched off, empties the buffer and answers `NoChecksumComputed`.
    uint32_t ComputeChecksum(FlatIOBuffer& buffer, const IModel& model) const;

private:
    bool _computeChecksums;
};

namespace ChecksumUtil {

struct NamedState {
    std::string_view Name;
    const IModel& Model;
    std::span<const uint8_t> Serialized;
};

/// Logs how two states differ, then both in full. Returns the difference, which is empty when they print alike.
std::string PrintDifference(const LogChannel& log, const NamedState& a, const NamedState& b);

} // namespace ChecksumUtil
} // namespace Vantor
