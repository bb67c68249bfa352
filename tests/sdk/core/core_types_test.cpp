/*
 * Pins the exact tagged bytes of the core types, then reads them back to the same values. A change
 * of member numbers or number encoding would break data already written, and it shows here.
 */
#include "sdk/core/core_types.h"

#include <gmock/gmock.h>

#include "sdk/core/ids/content_hash.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/math/int_vectors.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/core/version_range.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterCoreTypes);

template <class T>
void ExpectWireForm(const T& value, std::string hex) {
    // Spaces in the expected text are there for the reader and are not part of the hex.
    std::erase(hex, ' ');
    EXPECT_EQ(ToHexString(VantSerialization::SerializeTagged(value, VantSerializationFlags::IncludeAll)), hex);
    EXPECT_EQ(VantSerialization::DeserializeTagged<T>(ParseHexString(hex)), value) << hex;
}

TEST(CoreTypes, WireFormsAreFrozen) {
    // Signed numbers are zigzag coded in groups of seven bits: 64 becomes 128, written 80 01, and
    // -1 becomes 01.
    ExpectWireForm(VantTime::FromMillisecondsSinceEpoch(64), "10 0202 8001 11");
    ExpectWireForm(VantDuration::FromMilliseconds(-1), "10 0202 01 11");
    ExpectWireForm(EntityId::Create(EntityKindCore::Player, 2), "10 0202 828080808080808004 11");
    ExpectWireForm(ContentHash{UInt128(1, 1)}, "10 0302 81808080808080808002 11");
    ExpectWireForm(IntVector2::Left, "10 0202 01 0204 00 11");
    ExpectWireForm(IntVector3{1, 2, 3}, "10 0202 02 0204 04 0206 06 11");
    ExpectWireForm(VantVersionRange(3, 7), "0f 02 0202 06 0204 0e 11");
    ExpectWireForm(RandomPCG(0), "0f 02 0202 b2dae9a598c2bb841a 11");
}

} // namespace
} // namespace Vantor
