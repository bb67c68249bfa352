// An 8-bit CRC: initial value 0, most significant bit first, no reflection and no final XOR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Vantor::Crc8 {

enum class Polynomial : uint8_t { SMBus = 7 };

uint8_t ComputeCrc8(std::span<const uint8_t> bytes, Polynomial polynomial);
uint8_t ComputeCrc8(std::span<const uint8_t> bytes, size_t startIndex, size_t length, Polynomial polynomial);

} // namespace Vantor::Crc8
