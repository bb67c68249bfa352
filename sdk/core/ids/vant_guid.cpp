/*
 * Builds, checks and prints ids that hold a time in the upper 60 bits of High, zeros in its lower
 * 4 and a random or given value in Low. New and both forms of FromTimeAndValue end in Combine,
 * which shifts the time above the reserved bits, and the constructor refuses a value with a
 * reserved bit set. ToString and Parse are inverses, and GetDateTime undoes the shift.
 */
#include "sdk/core/ids/vant_guid.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/time/date_time.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {
namespace {

constexpr int ReservedBits = 4;
constexpr uint64_t ReservedMask = (1 << ReservedBits) - 1;

/// A 0 stands for any lower-case hexadecimal digit.
constexpr std::string_view TextShape = "000000000000000-0-0000000000000000";

bool FitsShape(char character, char shape) {
    return shape == '0' ? IsAsciiDigit(character) || (character >= 'a' && character <= 'f') : character == shape;
}

// Needs a time of 0 to 2^60 - 1 units after the epoch. The shift drops higher bits and clears the
// lowest four, so the constructor's check cannot notice a time outside that range. A count of
// 0x123 gives a High of 0x1230.
VantGuid Combine(DateTime timestamp, uint64_t low) {
    return VantGuid(UInt128(static_cast<uint64_t>(timestamp.SinceEpoch().count()) << ReservedBits, low));
}

} // namespace

VantGuid::VantGuid(UInt128 value) : Value(value) {
    if ((value.High & ReservedMask) != 0) throw ArgumentException("VantGuid reserved bits must be zero", "value");
}

VantGuid VantGuid::New() {
    return Combine(DateTime::UtcNow(), EntropySource::Current().NextUInt64());
}

VantGuid VantGuid::NewWithTime(DateTime timestamp) {
    return FromTimeAndValue(timestamp, EntropySource::Current().NextUInt64());
}

VantGuid VantGuid::FromTimeAndValue(DateTime timestamp, uint64_t low) {
    if (timestamp < MinDateTime()) {
        throw ArgumentException(Format("Timestamp ({0}) is too far in the past (beyond Unix epoch)", timestamp),
                                "timestamp");
    }
    if (timestamp > MaxDateTime()) {
        throw ArgumentException(Format("Timestamp ({0}) is too far in the future", timestamp), "timestamp");
    }
    return Combine(timestamp, low);
}

VantGuid VantGuid::FromTimeAndValue(VantTime timestamp, uint64_t low) {
    return FromTimeAndValue(timestamp.ToDateTime(), low);
}

DateTime VantGuid::MinDateTime() {
    return DateTime::Epoch;
}

// The largest count that still fits in 60 bits, 2^60 - 1.
DateTime VantGuid::MaxDateTime() {
    return DateTime::Epoch + TimeSpan(UINT64_MAX >> ReservedBits);
}

DateTime VantGuid::GetDateTime() const {
    return DateTime::Epoch + TimeSpan(Value.High >> ReservedBits);
}

std::string VantGuid::ToString() const {
    return Format("{0:x15}-{1:x1}-{2:x16}", Value.High >> ReservedBits, Value.High & ReservedMask, Value.Low);
}

VantGuid VantGuid::Parse(std::string_view text) {
    // The comparison also fails when the lengths differ, so the split below yields exactly three
    // groups. The shape lets a non-zero reserved digit through, which then gets a message of its
    // own.
    if (!std::ranges::equal(text, TextShape, FitsShape)) {
        throw FormatException(Format("String '{0}' is not a valid VantGuid format", text));
    }
    const std::vector<std::string_view> groups = Split(text, '-');
    if (groups[1] != "0") throw FormatException(Format("String '{0}' has invalid reserved value (must be zero)", text));
    return VantGuid(UInt128(ParseHexUInt64(groups[0]) << ReservedBits, ParseHexUInt64(groups[2])));
}

} // namespace Vantor
