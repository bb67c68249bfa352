// The bytes here were worked out by hand. The server and every stored file rely on them.

#include <algorithm>

#include <gmock/gmock.h>

#include "sdk/core/dynamic_enum.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/ids/entity_kind.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/int_vectors.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/core/version_range.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/tagged_wire_serializer.h"
#include "sdk/serialization/vant_serialized.h"
#include "tests/sdk/serialization/hex_bytes.h"
#include "tests/sdk/serialization/sample_types.h"

namespace Samples {
namespace {

using namespace VantSerialization;
using enum VantSerializationFlags;

// An enum whose elements are objects with an id and a name. The ids cover both varint lengths used
// below: 4 becomes 08 in one byte, and -70 becomes 139, or 8B 01, in two.
struct Mood : DynamicEnum<Mood> {
    using DynamicEnum::DynamicEnum;
    static constexpr const char* TypeName = "Mood";
    static std::vector<Mood> DeclaredValues() { return {{4, "Calm"}, {-70, "Cross"}}; }
};

// Puts the enum in every place where its wire form could differ: plain member, nullable, list
// element, dictionary key and dictionary value.
struct Temper {
    Mood Now;
    Nullable<Mood> Before;
    std::vector<Mood> History;
    OrderedDictionary<Mood, Mood> Next;
};
VANT_STRUCT(Temper, "Samples",
    Member(1, Now),
    Member(2, Before),
    Member(3, History),
    Member(4, Next));

/// The value must give these bytes, which must read back (also across segments), skip whole and fail when cut short.
void ExpectGolden(ValueView value, const char* hex) {
    SCOPED_TRACE(value.Type().Name + ": " + hex);
    // Config references among the values can only be compared after reading if their keys are
    // found here. Other values don't need it.
    const SampleConfig config;
    const Bytes golden = FromHex(hex);
    EXPECT_EQ(WriteTagged(value, IncludeAll), golden);

    BoxedValue read(value.Type());
    ReadTagged(golden, read.Ref(), &config);
    EXPECT_EQ(WriteTagged(read.View(), IncludeAll), golden);

    SegmentedIOBuffer segments(3);
    IOWriter writer(segments);
    WriteTagged(writer, value, IncludeAll);
    writer.Dispose();
    IOReader segmentReader(segments);
    // The target still holds the result of the first read, so reading has to replace old contents.
    // A list that appended instead would write more bytes than the golden ones.
    ReadTagged(segmentReader, read.Ref(), &config);
    EXPECT_EQ(WriteTagged(read.View(), IncludeAll), golden);

    IOReader reader(golden);
    // Skipping knows nothing of the value's type and works from the wire type alone. It must end
    // exactly at the last byte.
    TaggedWireSerializer::SkipWireType(reader, TaggedWireSerializer::ReadWireType(reader));
    EXPECT_TRUE(reader.IsFinished());

    // Tries every proper prefix, the empty one included. A failed read may leave the target half
    // filled, so its contents aren't looked at again.
    for (size_t size = 0; size < golden.size(); ++size) {
        const auto truncated = std::span(golden).first(size);
        EXPECT_THROW(ReadTagged(truncated, read.Ref(), &config), IODecodingError) << size;
        EXPECT_THROW(TaggedWireSerializer::TestSkip(truncated), IODecodingError) << size;
    }
}

template <class T>
void ExpectGolden(const T& value, const char* hex) {
    // The view has the static type T, and that type decides the bytes: the same circle held as
    // Shared<Shape> or as Shared<Circle> is written differently.
    ExpectGolden(ValueView::Of(value), hex);
}

// F32 has 16 fraction bits, so raw 0x8000 is 0x8000 / 0x10000 = 0.5. F64 has 32, which makes the
// raw value of 2 equal to 0x200000000.
const F32 Half = F32::FromRaw(0x8000);
const F64 Two = F64::FromInt(2);

// The first byte is the wire type and the value follows. Signed numbers are zigzag-coded, n to 2n
// and -n to 2n - 1, then written seven bits a byte, lowest first: -128 becomes 255, or FF 01.
// Unsigned numbers skip the zigzag step, so 200 is C8 01.
TEST(GoldenBytes, Primitives) {
    ExpectGolden(true, "02 01");
    ExpectGolden(int8_t{-128}, "02 FF 01");
    ExpectGolden(uint8_t{200}, "02 C8 01");
    ExpectGolden(int16_t{-2}, "02 03");
    ExpectGolden(uint16_t{300}, "02 AC 02");
    ExpectGolden(u'A', "02 41");
    ExpectGolden(int32_t{1}, "02 02");
    ExpectGolden(int32_t{INT32_MIN}, "02 FF FF FF FF 0F");
    ExpectGolden(uint32_t{1}, "02 01");
    ExpectGolden(int64_t{1} << 35, "02 80 80 80 80 80 02");
    ExpectGolden(uint64_t{UINT64_MAX}, "02 FF FF FF FF FF FF FF FF FF 01");
    ExpectGolden(UInt128(1, 5), "03 85 80 80 80 80 80 80 80 80 02");
    // Fixed-point numbers are written with the high byte first, but float and double with the low
    // byte first, as 1.0F (0x3F800000) shows.
    ExpectGolden(Half, "04 00008000");
    ExpectGolden(F32Vec2(Half, F32::One), "05 00008000 00010000");
    ExpectGolden(F32Vec3(Half, F32::One, F32::Neg1), "06 00008000 00010000 FFFF0000");
    ExpectGolden(Two, "07 0000000200000000");
    ExpectGolden(F64Vec2(Two, F64::One), "08 0000000200000000 0000000100000000");
    ExpectGolden(F64Vec3(Two, F64::One, F64::Zero), "09 0000000200000000 0000000100000000 0000000000000000");
    ExpectGolden(1.0F, "0A 0000803F");
    ExpectGolden(1.0, "0B 000000000000F03F");
    // The length is zigzag-coded and counts UTF-8 bytes, not characters: this one letter takes two
    // bytes, hence 04.
    ExpectGolden(std::string("é"), "0C 04 C3 A9");
    ExpectGolden(Bytes{7, 8}, "0D 04 07 08");
    ExpectGolden(VantGuid(UInt128(0x10, 2)), "1F 0000000000000010 0000000000000002");
    ExpectGolden(EntityKindCore::Guild, "02 06");
    ExpectGolden(Season::Summer, "02 04");
    // A plain enum value is written and read as its number without a check that it is declared,
    // unlike a dynamic enum.
    ExpectGolden(static_cast<Season>(-9), "02 11");
    ExpectGolden(Mood::FromId(4), "02 08");
    ExpectGolden(LampId::FromString("a"), "0C 02 61");
    // An id without text is null, written as length -1, whose zigzag form is 01.
    ExpectGolden(LampId(), "0C 01");
}

// A nullable number gets a wire type of its own, then 00 for null or 02 followed by the value.
// Texts and byte arrays keep their usual wire type, because their length already has room for
// null: 01 is null and 00 is empty.
TEST(GoldenBytes, Nullables) {
    ExpectGolden(Nullable<int32_t>(), "15 00");
    ExpectGolden(Nullable<int32_t>(5), "15 02 0A");
    ExpectGolden(Nullable<bool>(true), "15 02 01");
    ExpectGolden(Nullable<Season>(Season::Spring), "15 02 02");
    ExpectGolden(Nullable<UInt128>(UInt128::One), "16 02 01");
    ExpectGolden(Nullable<F32>(Half), "17 02 00008000");
    ExpectGolden(Nullable<F32Vec2>(F32Vec2(Half, Half)), "18 02 00008000 00008000");
    ExpectGolden(Nullable<F32Vec3>(), "19 00");
    ExpectGolden(Nullable<F64>(Two), "1A 02 0000000200000000");
    ExpectGolden(Nullable<F64Vec2>(), "1B 00");
    ExpectGolden(Nullable<F64Vec3>(), "1C 00");
    ExpectGolden(Nullable<float>(1.0F), "1D 02 0000803F");
    ExpectGolden(Nullable<double>(), "1E 00");
    ExpectGolden(Nullable<VantGuid>(VantGuid()), "20 02 0000000000000000 0000000000000000");
    ExpectGolden(Nullable<std::string>(), "0C 01");
    ExpectGolden(Nullable<std::string>(""), "0C 00");
    ExpectGolden(Nullable<Bytes>(), "0D 01");
}

TEST(GoldenBytes, Objects) {
    // 10 opens a struct and 11 closes it. Each member is its wire type, its zigzag-coded tag and
    // its value, so 02 04 01 is a number with tag 2 and value -1.
    ExpectGolden(Point{1, -1}, "10 | 02 02 02 | 02 04 01 | 11");
    ExpectGolden(Nullable<Point>(Point{1, -1}), "0F 02 | 02 02 02 | 02 04 01 | 11");
    ExpectGolden(Nullable<Point>(), "0F 00");

    // Nullable, owned and shared holders all give these bytes, so the kind of holder can change
    // without changing stored data. C8 01 is tag 100, the first size of tag here that needs two
    // bytes.
    const char* note = "0F 02 | 0C 02 01 | 10 04 02 02 0E 11 | 02 C8 01 06 | 11";
    ExpectGolden(Note(), note);
    ExpectGolden(Nullable<Note>(Note()), note);
    ExpectGolden(MakeOwned<Note>(), note);
    ExpectGolden(MakeShared<Note>(), note);
    ExpectGolden(Owned<Note>(), "0F 00");

    // Member 2 starts with 0E, the wire type that carries a type code, and code 0 stands for null.
    ExpectGolden(Diary("T", nullptr), "0F 02 | 0C 02 02 54 | 0E 04 00 | 0C 06 02 30 | 11");
    ExpectGolden(Weighted<bool>{true, 2}, "10 | 02 02 01 | 02 04 04 | 11");
    // Member 1 is a byte array of length 2 holding 02 02, the complete tagged form of the number 1
    // with its own wire type.
    ExpectGolden(VantSerialized<int32_t>(1, Persisted, nullptr), "10 | 0D 02 04 02 02 | 02 04 08 | 11");
}

// Saved players are made of these.
TEST(GoldenBytes, CoreValues) {
    // 1000 becomes 2000 by zigzag, which is 80 + 15 * 128, or D0 0F.
    ExpectGolden(VantTime::FromMillisecondsSinceEpoch(1'000), "10 | 02 02 D0 0F | 11");
    ExpectGolden(VantDuration::FromMilliseconds(-1), "10 | 02 02 01 | 11");
    ExpectGolden(Nullable<VantTime>(), "0F 00");
    ExpectGolden(Nullable<VantTime>(VantTime::Epoch), "0F 02 | 02 02 00 | 11");
    // A default generator has state 0, while one seeded with 0 has a mixed state, so the two must
    // not be confused.
    ExpectGolden(RandomPCG(), "0F 02 | 02 02 00 | 11");
    ExpectGolden(RandomPCG(0), "0F 02 | 02 02 B2 DA E9 A5 98 C2 BB 84 1A | 11");
    // Read as a plain varint, the number is 2^58 + 2: the low bits hold the value and the kind
    // sits above them.
    ExpectGolden(EntityId::Create(EntityKindCore::Player, 2), "10 | 02 02 82 80 80 80 80 80 80 80 04 | 11");
    ExpectGolden(ContentHash{UInt128(1, 5)}, "10 | 03 02 85 80 80 80 80 80 80 80 80 02 | 11");
    ExpectGolden(IntVector2{-1, 2}, "10 | 02 02 01 | 02 04 04 | 11");
    ExpectGolden(VantVersionRange(3, 7), "0F 02 | 02 02 06 | 02 04 0E | 11");
}

TEST(GoldenBytes, DerivedTypesMergeInheritedMembersByTag) {
    const auto circle = MakeShared<Circle>();
    circle->Radius = 1;
    circle->Layer = 2;
    circle->IsFilled = true;

    // 90 03 is 400, the zigzag form of type code 200. The members follow in tag order, 1 to 3,
    // wherever in the class hierarchy they are declared.
    const char* withTypeCode = "0E 90 03 | 02 02 02 | 02 04 04 | 02 06 01 | 11";
    ExpectGolden(Shared<Shape>(circle), withTypeCode);
    ExpectGolden(Shared<const IRound>(circle), withTypeCode);
    // The explicit template argument makes the static type Shape, so the type code is written here
    // too.
    EXPECT_EQ(SerializeTagged<Shape>(*circle, IncludeAll), FromHex(withTypeCode));
    // With the concrete class as static type no type code is needed, and the object starts with 0F
    // 02 instead.
    ExpectGolden(circle, "0F 02 | 02 02 02 | 02 04 04 | 02 06 01 | 11");
    ExpectGolden(Owned<Shape>(), "0E 00");
    ExpectGolden(Owned<SeasonInfo>(MakeOwned<SummerInfo>()), "0E 02 11");
}

TEST(GoldenBytes, Collections) {
    // A list is its zigzag-coded count, the wire type of its elements once, then the elements
    // without one. An empty list still names the element type; a null list stops after count -1.
    ExpectGolden(std::vector<int32_t>{}, "12 00 02");
    ExpectGolden(Nullable<std::vector<int32_t>>(), "12 01");
    ExpectGolden(std::vector<int32_t>{1, 64}, "12 04 02 | 02 | 80 01");
    // The values lie on both sides of each point where a varint grows: 63 becomes 126 and fits one
    // byte, 64 becomes 128 and needs two, 8191 still fits two and 8192 needs three.
    ExpectGolden(std::vector<int32_t>{0, -1, 63, -64, 64, 8'191, 8'192, 1'048'575, 1'048'576, INT32_MAX, INT32_MIN},
                 "12 16 02 | 00 | 01 | 7E | 7F | 80 01 | FE 7F | 80 80 01 | FE FF 7F | 80 80 80 01 | FE FF FF FF 0F | "
                 "FF FF FF FF 0F");
    // Here all elements take one byte; in the next list all take two, and in the one after that
    // lengths two and three are mixed.
    ExpectGolden(std::vector<int32_t>{-64, 0, 63}, "12 06 02 | 7F | 00 | 7E");
    ExpectGolden(std::vector<int32_t>{64, -65, 8'191, -8'192}, "12 08 02 | 80 01 | 81 01 | FE 7F | FF 7F");
    ExpectGolden(std::vector<int32_t>{-8'192, 8'192}, "12 04 02 | FF 7F | 80 80 01");
    ExpectGolden(std::vector<bool>{true, false}, "12 04 02 | 01 | 00");
    ExpectGolden(std::deque<Season>{Season::Autumn}, "12 02 02 | 06");
    // Sets keep the order of their additions and are not sorted.
    ExpectGolden(OrderedSet<std::string>{"b", "a"}, "12 04 0C | 02 62 | 02 61");
    // Each element starts with its own mark, 00 for null or 02 for present, while 0F is written
    // once for the whole list.
    ExpectGolden(std::vector<Nullable<Ticks>>{nullptr, Ticks{1}}, "12 04 0F | 00 | 02 02 02 02 11");
    // After the count come the key and value wire types, then each key directly followed by its
    // value. An empty dictionary still has both types.
    ExpectGolden(OrderedDictionary<std::string, int32_t>{{"b", 1}, {"a", 2}}, "13 04 0C 02 | 02 62 02 | 02 61 04");
    ExpectGolden(OrderedDictionary<std::string, int32_t>{}, "13 00 0C 02");
    ExpectGolden(Nullable<OrderedDictionary<std::string, int32_t>>(), "13 01");
}

// A set is written in the order of its additions, which removing and adding again changes.
TEST(GoldenBytes, SetsAfterRemovals) {
    OrderedSet<int32_t> numbers{1, 2, 3};
    numbers.Remove(1);
    numbers.Add(64); // takes the place that 1 had
    numbers.Add(1);
    // The order is 2, 3, 64, 1, although 64 sits in the place that 1 had. Writing the places from
    // first to last would put 64 at the front.
    ExpectGolden(numbers, "12 08 02 | 04 | 06 | 80 01 | 02");

    numbers.Remove(1); // the last, whose place is taken again by the next
    numbers.Add(5);
    ExpectGolden(numbers, "12 08 02 | 04 | 06 | 80 01 | 0A");

    OrderedSet<int32_t> untouched{1, 2, 3, 4};
    untouched.Remove(4); // the last: the others keep their places, and the next two take the free ones in turn
    untouched.Remove(3);
    untouched.Add(5);
    untouched.Add(6);
    ExpectGolden(untouched, "12 08 02 | 02 | 04 | 0A | 0C");

    OrderedSet<std::string> texts{"a", "b"};
    texts.Remove("a");
    texts.Add("c");
    // The same rule for texts: "c" comes after "b" although "a" was removed before it was added.
    ExpectGolden(texts, "12 04 0C | 02 62 | 02 63");
    texts.Remove("c");
    texts.Add("d");
    ExpectGolden(texts, "12 04 0C | 02 62 | 02 64");
    ExpectGolden(OrderedSet<std::string>{"b", "a", "c"}, "12 06 0C | 02 62 | 02 61 | 02 63");

    // More numbers than are written between two checks for room.
    std::vector<int32_t> list;
    OrderedSet<int32_t> set;
    // Gives 102 numbers from -1000 to 99697, whose varints take one, two or three bytes.
    for (int32_t number = -1'000; number < 100'000; number += 997) {
        list.push_back(number);
        set.Add(number);
    }
    EXPECT_EQ(SerializeTagged(set, IncludeAll), SerializeTagged(list, IncludeAll));
    // Removing and adding again moves the first number to the end, which rotating the list by one
    // copies. A set and a list with the same order give the same bytes.
    set.Remove(-1'000);
    set.Add(-1'000);
    std::rotate(list.begin(), list.begin() + 1, list.end());
    EXPECT_EQ(SerializeTagged(set, IncludeAll), SerializeTagged(list, IncludeAll));
}

TEST(GoldenBytes, ConfigItems) {
    const SampleConfig config;
    // A reference is written as its item's key alone, so these bytes are those of the id itself. A
    // plain pointer to an item does the same.
    ExpectGolden(LampRef("a"), "0C 02 61");
    ExpectGolden(VantRef<LampInfo>(), "0C 01");
    ExpectGolden(VantRef<SeasonInfo>::FromItem(config.Summer), "02 04");
    ExpectGolden(VantRef<SeasonInfo>(), "02 01");
    ExpectGolden(VantRef<CellInfo>::FromKey({1, 2}), "10 | 02 02 02 | 02 04 04 | 11");
    ExpectGolden(Ptr<const LampInfo>(&config.B), "0C 02 62");
    ExpectGolden(Ptr<const SeasonInfo>(), "02 01");
    // In contrast to a reference, this writes the whole item: its id and then a null text as
    // member 2.
    ExpectGolden(GameConfigDataContent(MakeShared<LampInfo>(config.A)), "0F 02 | 0C 02 02 61 | 0C 04 01 | 11");
    ExpectGolden(GameConfigDataContent<LampInfo>(), "0F 00");
}

TEST(GoldenBytes, Tables) {
    const SampleConfig config;
    // Rows follow the count without any opening byte, each one being just its members and the
    // closing 11. The count 04 means two rows.
    const Bytes table = FromHex("14 04 | 0C 02 02 61 0C 04 01 11 | 0C 02 02 62 0C 04 01 11");
    EXPECT_EQ(SerializeTableTagged(std::vector{config.A, config.B}, IncludeAll), table);
    EXPECT_EQ(DeserializeTableTagged<LampInfo>(table)->at(1).Id, config.B.Id);

    // Null and empty tables stay distinct: count -1 reads back as no value, count 0 as a list
    // without rows.
    EXPECT_EQ(WriteNullTable(TypeOf<LampInfo>()), FromHex("14 01"));
    EXPECT_FALSE(DeserializeTableTagged<LampInfo>(FromHex("14 01")).HasValue());
    EXPECT_TRUE(DeserializeTableTagged<LampInfo>(FromHex("14 00"))->empty());
}

// Every member holds its own tag number, so 020606 is member 3 with value 3 and a gap in the bytes
// shows which member was left out. Flags and version both have a say: for the network at version
// 3, members 1 and 4 are missing.
TEST(GoldenBytes, FlagsAndVersionsLeaveMembersOut) {
    const struct {
        VantSerializationFlags Flags;
        Nullable<int32_t> Version;
        const char* Hex;
    } cases[] = {
        {IncludeAll, nullptr, "10 020202 020404 020606 020808 020A0A 020C0C 11"},
        {SendOverNetwork, 3, "10 020404 020606 020A0A 020C0C 11"},
        {ComputeChecksum, 2, "10 020202 020606 020A0A 11"},
        {Persisted, 5, "10 020202 020404 020808 020A0A 11"},
    };
    for (const auto& [flags, version, hex] : cases)
        EXPECT_EQ(SerializeTagged(Flagged(), flags, version), FromHex(hex)) << hex;
}

TEST(GoldenBytes, DynamicEnumsAreTheirIds) {
    const Mood calm = Mood::FromName("Calm");
    const Mood cross = Mood::FromName("Cross");
    Temper temper{.Now = cross, .Before = calm, .History = {calm, cross}};
    temper.Next.Add(cross, calm);
    // Member 3 reads as tag 06, count 04 for two elements, number type 02, then 08 and 8B 01.
    // Member 4 has count 1, two wire types, key -70 and value 4.
    ExpectGolden(temper, "10 | 02 02 8B01 | 15 04 02 08 | 12 06 04 02 08 8B01 | 13 08 02 02 02 8B01 08 | 11");
    ExpectGolden(Nullable<Mood>(), "15 00");

    // The whole element comes back, not only its id.
    const Temper read = CloneTagged(temper, IncludeAll);
    // Names are not in the bytes, so reading has to find the declared element by its id.
    EXPECT_EQ(read.Now.Name(), "Cross");
    EXPECT_TRUE(read.Now.IsValid());
    EXPECT_EQ(read.Next[cross].Name(), "Calm");
}

TEST(GoldenBytes, AnUnknownDynamicEnumIdIsRefused) {
    // 0A is id 5, which is neither 4 nor -70. Reading fails instead of giving an element without a
    // name.
    EXPECT_THAT([] { ReadHex<Mood>("02 0A"); },
                testing::ThrowsMessage<VantSerializationException>("Unknown enum element of Mood: 5"));
}

} // namespace
} // namespace Samples
