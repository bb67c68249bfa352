// The part of the tagged format that needs no type: wire-type bytes, tags, limits, and skipping over a value.
#pragma once

#include <cstdint>
#include <span>

#include "sdk/serialization/wire_data_type.h"

namespace Vantor {

class IOReader;
class IOWriter;
struct TypeInfo;

namespace TaggedWireSerializer {

constexpr int32_t MaxStringSize = 64 * 1024 * 1024;
constexpr int32_t MaxByteArraySize = 64 * 1024 * 1024;
constexpr int32_t MaxCollectionSize = 16384;

/// How many objects and collections may lie inside one another: far beyond real data, and far within the stack.
constexpr int32_t MaxNestingDepth = 256;
[[noreturn]] void ThrowNestedTooDeeply();
[[noreturn]] void ThrowUnknownWireType(const IOReader& reader, WireDataType wireType);

void WriteWireType(IOWriter& writer, WireDataType wireType);
WireDataType ReadWireType(IOReader& reader);
void WriteTagId(IOWriter& writer, int32_t tagId);
int32_t ReadTagId(IOReader& reader);

void ExpectWireType(const IOReader& reader, const TypeInfo& type, WireDataType encountered, WireDataType expected);

WireDataType NullablePrimitiveWireTypeUnwrap(WireDataType wireType);
WireDataType PrimitiveTypeWrapNullable(WireDataType wireType);

/// Consumes one value form. `depth` is how deeply the value itself is nested.
void SkipWireType(IOReader& reader, WireDataType wireType, int32_t depth = 0);

/// Checks that the bytes begin with a well-formed tagged value.
void TestSkip(std::span<const uint8_t> bytes);

} // namespace TaggedWireSerializer
} // namespace Vantor
