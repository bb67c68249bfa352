// Shows a tagged payload as text without knowing its type: each member with its offset, its tag and its value.
//
//     struct {
//       @1 #1 = 5
//     }
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sdk/serialization/wire_data_type.h"

namespace Vantor {

class IOReader;

namespace TaggedWireSerializer {

/// Dumps the top-level value; bytes after it are ignored.
std::string ToString(std::span<const uint8_t> bytes);

// These append as they go, so after an error `text` shows how far the payload made sense. `depth` is the indentation.

/// A wire type and its value.
void ToString(std::string& text, IOReader& reader, int32_t depth);
/// A value whose wire type has already been read.
void ToString(std::string& text, IOReader& reader, int32_t depth, WireDataType wireType);
/// A member list, up to and including its end marker.
void ToStringMembers(std::string& text, IOReader& reader, int32_t depth);

} // namespace TaggedWireSerializer
} // namespace Vantor
