/*
 * Computes the CRC bit by bit, without a table; the range overload checks its bounds first, and
 * empty input gives 0.
 */
#include "sdk/model/journal/crc8.h"

#include "sdk/core/exceptions.h"

namespace Vantor::Crc8 {

uint8_t ComputeCrc8(std::span<const uint8_t> bytes, Polynomial polynomial) {
    constexpr uint8_t TopBit = 0x80;

    uint8_t crc = 0;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The single byte 0x01 becomes 0x80 after seven shifts; the eighth drops that bit and
            // folds in 7, giving 0x07.
            const uint8_t feedback = (crc & TopBit) != 0 ? static_cast<uint8_t>(polynomial) : 0;
            crc = static_cast<uint8_t>((crc << 1) ^ feedback);
        }
    }
    return crc;
}

uint8_t ComputeCrc8(std::span<const uint8_t> bytes, size_t startIndex, size_t length, Polynomial polynomial) {
    if (startIndex > bytes.size()) throw ArgumentOutOfRangeException("The range lies outside the bytes", "startIndex");
    // Subtracting cannot wrap around, as startIndex + length could.
    if (length > bytes.size() - startIndex)
        throw ArgumentOutOfRangeException("The range lies outside the bytes", "length");
    return ComputeCrc8(bytes.subspan(startIndex, length), polynomial);
}

} // namespace Vantor::Crc8
