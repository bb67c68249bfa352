#include "sdk/core/ids/content_hash.h"

#include "sdk/core/bytes.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

uint64_t ReadLittleEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

} // namespace

VANT_STRUCT(ContentHash, "Vantor.Core",
    Member(1, Value));

ContentHash ContentHash::ComputeFromBytes(std::span<const uint8_t> bytes) {
    constexpr size_t HalfSize = sizeof(uint64_t);
    const std::vector<uint8_t> digest = ParseHexString(ComputeSHA1(AsText(bytes)));
    const std::span<const uint8_t> halves = digest;
    return {UInt128(ReadLittleEndian(halves.first(HalfSize)), ReadLittleEndian(halves.subspan(HalfSize, HalfSize)))};
}

std::string ContentHash::ToString() const {
    return Format("{0:X16}-{1:X16}", Value.High, Value.Low);
}

ContentHash ContentHash::ParseString(std::string_view text) {
    constexpr size_t GroupLength = 16;
    const std::vector<std::string_view> groups = Split(text, '-');
    if (groups.size() != 2 || groups[0].size() != GroupLength || groups[1].size() != GroupLength) {
        throw ArgumentException(Format("Invalid hash string '{0}'", text));
    }
    return {UInt128(ParseHexUInt64(groups[0]), ParseHexUInt64(groups[1]))};
}

} // namespace Vantor
