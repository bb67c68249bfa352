// A primitive as the bytes alone describe it, for the tools that read a payload without knowing its type.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/uint128.h"
#include "sdk/serialization/wire_data_type.h"

namespace Vantor {

class IOReader;

/// `monostate` is null. Every `VarInt` is taken as signed, since the bytes do not say.
using WirePrimitive = std::variant<std::monostate, int64_t, UInt128, F32, F32Vec2, F32Vec3, F64, F64Vec2, F64Vec3,
                                   float, double, std::string, std::vector<uint8_t>, VantGuid>;

/// The longest string or byte array that these tools take.
constexpr int32_t MaxInspectedLength = 256 * 1024;

/// A primitive with no presence flag.
constexpr bool IsPlainPrimitive(WireDataType type) {
    return (type >= WireDataType::Null && type <= WireDataType::Bytes) || type == WireDataType::VantGuid;
}

/// `type` must be a plain primitive.
WirePrimitive ReadWirePrimitive(IOReader& reader, WireDataType type);

} // namespace Vantor
