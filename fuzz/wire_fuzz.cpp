// Feeds arbitrary bytes to everything that reads the tagged format. Each reader may refuse them with an error of its
// own; none may crash, hang or allocate out of proportion, and those that accept them must agree.
#include <cstdlib>
#include <span>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/ids/entity_kind.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/inspection/tagged_serialized_inspector.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/tagged_wire_serializer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

using Bytes = std::vector<uint8_t>;

struct Shape {
    virtual ~Shape() = default;
    int64_t Area = 0;
};
VANT_DECLARE(Shape);

struct Group : Shape {
    std::vector<Owned<Shape>> Parts;
};
VANT_DECLARE(Group);

/// Has a member of each family of wire types, and can nest without end.
struct Sample {
    int32_t Number = 0;
    Nullable<std::string> Text;
    Bytes Blob;
    Nullable<F64> Fraction;
    UInt128 Wide;
    VantGuid Id;
    EntityKind Kind;
    VantTime Time;
    OrderedSet<uint16_t> Set;
    OrderedDictionary<std::string, std::vector<float>> Lists;
    Owned<Sample> Next;
    Owned<Shape> Drawing;
};
VANT_DECLARE(Sample);

VANT_ABSTRACT(Shape, "Fuzz",
    Member(1, Area));

VANT_CLASS(Group, "Fuzz", Base(Shape), TypeCode(1),
    Member(2, Parts));

VANT_CLASS(Sample, "Fuzz",
    Member(1, Number),
    Member(2, Text),
    Member(3, Blob),
    Member(4, Fraction),
    Member(5, Wide),
    Member(6, Id),
    Member(7, Kind),
    Member(8, Time),
    Member(9, Set),
    Member(10, Lists),
    Member(11, Next),
    Member(12, Drawing));

void Require(bool condition) {
    if (!condition) std::abort();
}

/// Where `read` stopped, or null when it refused the input. It must do the same when the input comes in segments.
Nullable<int32_t> EndOffset(std::span<const uint8_t> input, FunctionRef<void(IOReader&)> read) {
    const auto attempt = [&](IOReader reader) -> Nullable<int32_t> {
        try {
            read(reader);
            return reader.Offset();
        } catch (const Exception&) {
            return nullptr;
        }
    };
    constexpr int32_t AwkwardSegmentSize = 7;
    SegmentedIOBuffer segmented(AwkwardSegmentSize);
    IOWriter(segmented).WriteBytes(input);

    const Nullable<int32_t> end = attempt(IOReader(input));
    Require(end == attempt(IOReader(segmented)));
    return end;
}

void Skip(IOReader& reader) {
    TaggedWireSerializer::SkipWireType(reader, TaggedWireSerializer::ReadWireType(reader));
}

void Dump(IOReader& reader) {
    std::string text;
    TaggedWireSerializer::ToString(text, reader, 0);
}

void Inspect(IOReader& reader) {
    TaggedSerializedInspector::Inspect(reader, &TypeOf<Sample>(), false);
}

void ReadAndRewrite(IOReader& reader) {
    using namespace VantSerialization;
    const Bytes once = SerializeTagged(DeserializeTagged<Owned<Sample>>(reader), Flags::IncludeAll);
    Require(once == SerializeTagged(DeserializeTagged<Owned<Sample>>(once), Flags::IncludeAll));
}

void CheckReaders(std::span<const uint8_t> input) {
    const Nullable<int32_t> skipped = EndOffset(input, &Skip);
    const Nullable<int32_t> dumped = EndOffset(input, &Dump);
    const Nullable<int32_t> inspected = EndOffset(input, &Inspect);
    EndOffset(input, &ReadAndRewrite);

    if (skipped && dumped) Require(skipped == dumped);
    if (inspected) Require(inspected == dumped);
}

} // namespace
} // namespace Vantor

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Vantor::TypeList types;
    types.Add<Vantor::Sample, Vantor::Group>();
    Vantor::VantSerialization::Initialize(types);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::CheckReaders({data, size});
    return 0;
}
