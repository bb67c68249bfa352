/*
 * Runs the wire dump, the inspector and the push parser over small tagged payloads. A serialized
 * Basket is the well-formed sample, and the dump and the inspector must agree on its offsets.
 * Other payloads are spelled out byte by byte, to reach null forms and malformed input. Lengths,
 * counts, tag ids and type codes in them are zigzag varints, so 0x02 means 1, 0x01 means -1 and
 * 0x03 means -2.
 */
#include <gmock/gmock.h>

#include "sdk/serialization/inspection/tagged_serialized_inspector.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/inspection/tagged_wire_push_parser.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using TaggedSerializedInspector::ObjectInfo;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

struct Fruit {
    virtual ~Fruit() = default;
};
VANT_DECLARE(Fruit);

struct Apple : Fruit {
    char16_t Grade = u'A';
};
VANT_DECLARE(Apple);

// These defaults are the test data. A longer key or a larger weight would shift the offsets that
// the dump and the inspector tests expect.
struct Basket {
    Nullable<uint32_t> Weight = 3U;
    Owned<Fruit> Top = MakeOwned<Apple>();
    OrderedDictionary<std::string, std::vector<bool>> Checks{{"a", {true}}};
};
VANT_DECLARE(Basket);

VANT_ABSTRACT(Fruit, "Test", AllowNoMembers);
VANT_CLASS(Apple, "Test", Base(Fruit), TypeCode(7), Member(1, Grade));
VANT_STRUCT(Basket, "Test", Member(1, Weight), Member(2, Top), Member(3, Checks));
VANT_USE_TYPES([](TypeList& types) { types.Add<Basket, Apple>(); });

Bytes BasketBytes() {
    return VantSerialization::SerializeTagged(Basket(), {});
}

// Without a type the inspector knows only what the wire says, and the projected fields stay unset.
ObjectInfo Inspect(const Bytes& bytes, const TypeInfo* type = nullptr) {
    IOReader reader(bytes);
    return TaggedSerializedInspector::Inspect(reader, type, true);
}

// Ordered from the outside in: the envelope's start, the payload's start and end, the envelope's
// end.
std::vector<int32_t> OffsetsOf(const ObjectInfo& node) {
    return {node.EnvelopeStartOffset, node.PayloadStartOffset, node.PayloadEndOffset, node.EnvelopeEndOffset};
}

TEST(TaggedWireDump, ShowsNestedValuesWithOffsetsAndTags) {
    // The dump has no declared types, so it undoes zigzag on each varint, even one written
    // unsigned: weight 3 shows as -2, u'A' (65) as -33 and true (1) as -1.
    EXPECT_EQ(TaggedWireSerializer::ToString(BasketBytes()), R"(struct {
  @1 #1 = -2
  @5 #2 = <7> {
    @8 #1 = -33
  }
  @12 #3 = Dict<String, ValueCollection>[1] {
    "a" = VarInt[1] [
      #0 = -1
    ]
  }
})");
}

TEST(TaggedWireDump, ShowsEachWireType) {
    // Fixed point is big-endian and floats are little-endian: 0x00018000 / 65536 is 1.5, and so is
    // the float 0x3FC00000.
    const std::pair<Bytes, std::string> cases[] = {
        {{1}, "null"},
        {{4, 0, 1, 0x80, 0}, "1.5"},
        {{10, 0, 0, 0xC0, 0x3F}, "1.5"},
        {{12, 0x01}, "\"\""},
        {{13, 0x04, 1, 200}, "bytes[2] [1, 200]"},
        {{13, 0x00}, "null (bytes[])"},
        {{14, 0}, "null (AbstractStruct)"},
        {{15, 0}, "nullable struct (null)"},
        {{15, 1, 17}, "nullable struct {\n}"},
        {{18, 0x01}, "null (ValueCollection)"},
        {{19, 0x03}, "null (KeyValueCollection)"},
        {{26, 0}, "null (F64)"},
        {{31, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 2}, "000000000000001-0-0000000000000002"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(TaggedWireSerializer::ToString(bytes), text);

    EXPECT_THAT([] { TaggedWireSerializer::ToString(Bytes{20, 0}); },
                ThrowsMessage<VantSerializationException>(StrEq("Unknown wire type at offset 0: ObjectTable")));
}

TEST(PayloadInspection, RefusesWorkOutOfProportionToTheInput) {
    // Each added level costs two bytes: a struct whose member 1 is a struct, or a list whose one
    // element is a list. Parsing by recursion without a depth limit would exhaust the stack.
    Bytes deepStructs = {16};
    Bytes deepLists = {18};
    for (int level = 0; level < 100'000; ++level) {
        deepStructs.insert(deepStructs.end(), {16, 0x02});
        deepLists.insert(deepLists.end(), {0x02, 18});
    }
    // The count decodes to 2147483647, and null elements take no bytes, so the length of the input
    // alone cannot expose the count as absurd.
    const Bytes billionsOfNulls = {18, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F, 1};
    for (const Bytes& bytes : {deepStructs, deepLists, billionsOfNulls}) {
        EXPECT_THROW(TaggedWireSerializer::ToString(bytes), VantSerializationException);
        EXPECT_THROW(Inspect(bytes), VantSerializationException);
    }

    // A byte string can be checked against the remaining input, which is empty here, so this fails
    // as a decoding error.
    EXPECT_THROW(TaggedWireSerializer::ToString(Bytes{13, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F}), IODecodingError);
}

TEST(TaggedWirePushParser, ExplainsMalformedInput) {
    // Collections use -1 for null, so -2 is the first count that is invalid.
    const std::pair<Bytes, const char*> cases[] = {
        {{15, 1}, "Invalid null-flag. Must be bool, got 1"},
        {{14, 0x01}, "Invalid AbstractStruct typecode. Must be non-negative, got -1"},
        {{16, 2, 0x01}, "Invalid struct member tagId. Must be non-negative, got -1"},
        {{18, 0x03}, "Invalid ValueCollection count. Must be non-negative, got -2"},
        {{19, 0x03}, "Invalid KeyValueCollection count. Must be non-negative, got -2"},
        {{99}, "invalid wireformat: got 99"},
        {{1, 1}, "Trailing data. Reader was not completely consumed."},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { Inspect(bytes); }, ThrowsMessage<TaggedWirePushParser::ParseError>(StrEq(message)));
    }
}

TEST(TaggedWirePushParser, LetsASubclassKeepWhatCameBeforeAnError) {
    struct Recorder : TaggedWirePushParser {
        void OnBeginParsePrimitive(WireDataType type) override { Events.push_back(EnumToString(type)); }
        void OnEnd() override { Events.emplace_back("end"); }
        // Returning true makes Parse return normally. The malformed cases above show that the
        // exception reaches the caller otherwise.
        bool OnError(const std::exception& error) override {
            Events.emplace_back(error.what());
            return true;
        }
        std::vector<std::string> Events;
    } recorder;

    // The count is 3. The first element is present (0x02, 0x0A) and reported as VarInt, the second
    // is null (0x00) and reported under its nullable type, and the input ends before the third.
    // OnEnd is not called after the error.
    const Bytes twoOfThreeElements = {18, 0x06, 21, 0x02, 0x0A, 0x00};
    IOReader reader(twoOfThreeElements);
    recorder.Parse(reader);
    EXPECT_THAT(recorder.Events, ElementsAre("VarInt", "NullableVarInt", "ReadByte(): reading past end-of-buffer"));
}

TEST(TaggedSerializedInspector, RecordsOffsetsAndProjectsOntoDeclaredTypes) {
    const Bytes bytes = BasketBytes();
    const ObjectInfo root = Inspect(bytes, &TypeOf<Basket>());
    // The struct's type byte is at 0, its members fill 1 to 22, and the end marker at 22 belongs
    // to the envelope only.
    EXPECT_THAT(OffsetsOf(root), ElementsAre(0, 1, 22, 23));

    const ObjectInfo& weight = root.Members->At(1);
    EXPECT_EQ(weight.WireType, WireDataType::NullableVarInt);
    // Type, tag and null flag take offsets 1 to 3 and the value takes 4. A primitive has no end
    // marker, so payload and envelope end together.
    EXPECT_THAT(OffsetsOf(weight), ElementsAre(1, 4, 5, 5));
    EXPECT_EQ(std::get<int64_t>(weight.PrimitiveValue), -2);
    EXPECT_EQ(std::any_cast<uint32_t>(weight.ProjectedPrimitiveValue), 3U);

    const ObjectInfo& top = root.Members->At(2);
    EXPECT_EQ(top.TypeCode, 7);
    EXPECT_EQ(top.SerializableType, &TypeOf<Apple>());
    // The type code at offset 7 precedes the payload, and the end marker at 11 follows it.
    EXPECT_THAT(OffsetsOf(top), ElementsAre(5, 8, 11, 12));
    EXPECT_EQ(std::any_cast<char16_t>(top.Members->At(1).ProjectedPrimitiveValue), u'A');

    const auto& [key, checks] = root.Members->At(3).KeyValueCollection->at(0);
    EXPECT_EQ(std::get<std::string>(key.PrimitiveValue), "a");
    EXPECT_TRUE(std::any_cast<bool>(checks.ValueCollection->at(0).ProjectedPrimitiveValue));

    EXPECT_EQ(Inspect(bytes).Members->At(1).ProjectedPrimitiveType, nullptr);
}

} // namespace
} // namespace Vantor
