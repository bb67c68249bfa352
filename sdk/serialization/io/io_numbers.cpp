// The reader's and writer's operations on fixed-point and 128-bit values, kept apart so that their headers need not
// know those types.
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/uint128.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor {
namespace {

using Native128 = unsigned __int128;
constexpr int HalfWidth = 64;

} // namespace

void IOWriter::WriteVarUInt128(UInt128 value) {
    // High is widened before the shift, because shifting a 64-bit value by 64 would be undefined.
    WriteVarUnsigned(Native128{value.High} << HalfWidth | value.Low);
}

void IOWriter::WriteUInt128(UInt128 value) {
    // High goes first, the order in which ReadUInt128 takes the halves back.
    WriteUInt64(value.High);
    WriteUInt64(value.Low);
}

void IOWriter::WriteF32(F32 value) {
    // The raw integer is written unscaled, so the value survives the round trip exactly.
    WriteInt32(value.Raw);
}

void IOWriter::WriteF32Vec2(F32Vec2 value) {
    WriteF32(value.X);
    WriteF32(value.Y);
}

void IOWriter::WriteF32Vec3(F32Vec3 value) {
    WriteF32(value.X);
    WriteF32(value.Y);
    WriteF32(value.Z);
}

void IOWriter::WriteF64(F64 value) {
    WriteInt64(value.Raw);
}

void IOWriter::WriteF64Vec2(F64Vec2 value) {
    WriteF64(value.X);
    WriteF64(value.Y);
}

void IOWriter::WriteF64Vec3(F64Vec3 value) {
    WriteF64(value.X);
    WriteF64(value.Y);
    WriteF64(value.Z);
}

UInt128 IOReader::ReadVarUInt128() {
    // Must start at zero, because TryReadVarUnsigned only ORs bits in.
    Native128 value = 0;
    // Takes up to 19 bytes and fails if the last still announces another. For example, 2^64 is
    // nine bytes of 0x80 and then 0x02: that last byte is shifted by 63, which sets bit 64, so
    // High is 1 and Low is 0.
    if (!TryReadVarUnsigned(value)) {
        throw IODecodingError(Format("Invalid VarUInt128 found in IOBuffer (at offset {0})", Offset()));
    }
    return {static_cast<uint64_t>(value >> HalfWidth), static_cast<uint64_t>(value)};
}

// The braces below matter: unlike parentheses, they evaluate their elements from left to right.

UInt128 IOReader::ReadUInt128() {
    // The first eight bytes become High.
    return {ReadUInt64(), ReadUInt64()};
}

F32 IOReader::ReadF32() {
    return F32::FromRaw(ReadInt32());
}

F32Vec2 IOReader::ReadF32Vec2() {
    return {ReadF32(), ReadF32()};
}

F32Vec3 IOReader::ReadF32Vec3() {
    return {ReadF32(), ReadF32(), ReadF32()};
}

F64 IOReader::ReadF64() {
    return F64::FromRaw(ReadInt64());
}

F64Vec2 IOReader::ReadF64Vec2() {
    return {ReadF64(), ReadF64()};
}

F64Vec3 IOReader::ReadF64Vec3() {
    return {ReadF64(), ReadF64(), ReadF64()};
}

} // namespace Vantor
