/*
 * Pins down the arithmetic, text forms and refusals of the identifier types. Values are printed
 * and parsed back, and a wrong input is recognised by the type of the exception and, for several
 * parsers and the kind registry, by its exact message. The tests don't depend on one another.
 */
#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/ids/vant_guid.h"
#include "tests/support/sdk/manual_clock.h"

namespace Vantor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(UInt128, ShiftsAcrossItsHalves) {
    // Bits are set at both ends of the low half and at the bottom of the high half. Shifted left
    // by one, the high half becomes 2 plus the carried bit, 3, and the low half 2.
    constexpr UInt128 Value(1, 0x8000000000000001);
    EXPECT_EQ((Value << 1).ToString(), "0x00000000000000030000000000000002");
    EXPECT_EQ(Value >> 1, UInt128(0, 0xC000000000000000));
    EXPECT_EQ(Value << 64, UInt128(Value.Low, 0));
    EXPECT_EQ(Value >> 64, UInt128::One);
    // A negative count leaves the value as it is, and a count of 128 clears it.
    EXPECT_EQ(Value << -1, Value);
    EXPECT_EQ(Value >> 128, UInt128::Zero);
    EXPECT_LT(UInt128(0, UINT64_MAX), Value);
}

TEST(EntityId, PrintsAndParses) {
    // The digits leave out '1', so 0, 1 and 2 are written '0', '2' and '3'; that is why value 2
    // ends in 3.
    const std::pair<EntityId, const char*> cases[] = {
        {EntityId::None, "None"},
        {EntityId::Create(EntityKindCore::Player, 2), "Player:0000000003"},
        {EntityId::Create(EntityKindCore::Guild, EntityId::ValueMask), "Guild:ZH0toCzB90"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(id.ToString(), text);
        EXPECT_EQ(EntityId::ParseFromString(text), id);
    }
    EXPECT_EQ(EntityId::FromRaw(5).ToString(), "InvalidNone:0000000006");

    // 63 is the highest number a kind can have, but no kind is registered there, so it prints as
    // its number and is not valid.
    const EntityId unregistered = EntityId::Create(EntityKind::FromValue(63), 0);
    EXPECT_EQ(unregistered.ToString(), "Invalid#63:0000000000");
    EXPECT_FALSE(unregistered.IsValid());
    EXPECT_TRUE(EntityId::CreateRandom(EntityKindCore::Player).IsValid());
}

TEST(EntityId, SaysWhatIsWrong) {
    // ZH0toCzB90 is the largest value, so the text ending in 92 is one too large. The last row is
    // a well-formed id whose kind is not the one asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"Player", "Invalid EntityId format 'Player'"},
        {"None:0000000000", "EntityId None must not have value 'None:0000000000'"},
        {"player:0000000000", "Invalid EntityKind in player:0000000000"},
        {"Player:000", "EntityId values are required to be exactly 10 characters, got 3 in '000'"},
        {"Player:0000000001", "Invalid EntityId character '1'"},
        {"Player:ZH0toCzB92", "Invalid EntityId value 'ZH0toCzB92'"},
        {"Guild:0000000000", "Illegal EntityKind in Guild:0000000000"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { EntityId::ParseFromStringWithKind(EntityKindCore::Player, text); },
                    ThrowsMessage<FormatException>(StrEq(message)));
    }
    EXPECT_THROW(EntityId::Create(EntityKind::None, 1), ArgumentException);
    EXPECT_THROW(EntityId::Create(EntityKindCore::Player, EntityId::ValueMask + 1), ArgumentException);
    EXPECT_THROW(EntityKind::FromValue(64), ArgumentOutOfRangeException);
}

TEST(EntityKind, MasksListTheirKindsInOrder) {
    EXPECT_EQ(EntityKindMask::All().ToString(), "Player | Session | Guild");
    // Each kind sets the bit of its value, Player bit 1 and Guild bit 3, whatever the order in the
    // text. Two spaces leave an empty name between them, which is refused.
    EXPECT_EQ(EntityKindMask::ParseString("Guild Player").Mask, 0b1010U);
    EXPECT_THROW(EntityKindMask::ParseString("Player  Guild"), InvalidOperationException);
}

TEST(EntityKind, RegistryRejectsConflictingDeclarations) {
    const EntityKind one = EntityKind::FromValue(1);
    const EntityKind two = EntityKind::FromValue(2);
    // Ranges exclude their end: 5..9 may follow 1..5, and the value 2 lies outside 1..2. In the
    // first case just C, inside B, collides.
    const std::pair<std::vector<EntityKindRange>, const char*> cases[] = {
        {{{"A", 1, 5, {}}, {"B", 5, 9, {}}, {"C", 8, 9, {}}},
         "Ranges for EntityKind registries C (8..9) and B (5..9) overlap!"},
        {{{"A", 1, 2, {{"X", two}}}}, "A.X value (2) is out of range (1..2)"},
        {{{"A", 1, 5, {{"X", one}, {"X", two}}}}, "Duplicate EntityKinds with name X"},
        {{{"A", 1, 5, {{"X", one}, {"Y", one}}}}, "EntityKinds X and Y have the same value 1"},
    };
    for (const auto& [ranges, message] : cases) {
        EXPECT_THAT([&] { return EntityKindRegistry(ranges); },
                    ThrowsMessage<InvalidOperationException>(StrEq(message)));
    }
}

TEST(VantGuid, CarriesItsTimeOfCreation) {
    // One millisecond is 10000 ticks of 100 nanoseconds, which is 0x2710 in the leading digits.
    const VantGuid guid = VantGuid::FromTimeAndValue(VantTime::FromMillisecondsSinceEpoch(1), 0xAB);
    EXPECT_EQ(guid.ToString(), "000000000002710-0-00000000000000ab");
    EXPECT_EQ(VantGuid::Parse(guid.ToString()), guid);

    const ManualClock clock;
    EXPECT_EQ(VantGuid::New().GetDateTime(), clock.UtcNow());
    EXPECT_NE(VantGuid::New(), VantGuid::New());
    EXPECT_EQ(VantGuid::NewWithTime(VantGuid::MaxDateTime()).GetDateTime(), VantGuid::MaxDateTime());
}

TEST(VantGuid, RejectsWhatItCannotHold) {
    EXPECT_THROW(VantGuid::Parse("000000000002710-0-00000000000000AB"), FormatException);
    EXPECT_THROW(VantGuid::Parse("000000000002710-1-00000000000000ab"), FormatException);
    EXPECT_THROW(VantGuid(UInt128(1, 0)), ArgumentException);
    EXPECT_THROW(VantGuid::NewWithTime(DateTime::Epoch - TimeSpan(1)), ArgumentException);
    EXPECT_THROW(VantGuid::NewWithTime(VantGuid::MaxDateTime() + TimeSpan(1)), ArgumentException);
}

TEST(ContentHash, ReadsTheDigestInLittleEndianHalves) {
    // The SHA-1 digest of no bytes starts with da 39 a3 ee 5e 6b 4b 0d; read as a little-endian
    // number, these eight bytes print as 0D4B6B5EEEA339DA.
    const ContentHash empty = ContentHash::ComputeFromBytes({});
    EXPECT_EQ(empty.ToString(), "0D4B6B5EEEA339DA-90186095EFBF5532");
    EXPECT_EQ(ContentHash::ParseString("0d4b6b5eeea339da-90186095EFBF5532"), empty);
    EXPECT_THROW(ContentHash::ParseString("000000000000000-0000000000000000"), ArgumentException);
    EXPECT_THROW(ContentHash::ParseString("000000000000000G-0000000000000000"), FormatException);
}

} // namespace
} // namespace Vantor
