/*
 * Pins down the tagged wire format by comparing the writer's output with bytes put together by
 * hand or by simple helpers, and by feeding the reader hand-written hex. The first half aims at
 * the writer's quicker ways for runs of numbers, rows of null pointers and lists of held objects:
 * each must give the same bytes as writing the parts one by one. AppendVarint and ListOf build
 * numbers without the writer, while MemberBytes and ListOfElementsAlone reuse it on single values
 * and put the results together. The second half covers reading, the refusal of malformed or too
 * deeply nested input, and the wrappers that hold serialized bytes.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "sdk/core/text/byte_text.h"
#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/recycling_serializer.h"
#include "sdk/serialization/tagged_wire_serializer.h"
#include "tests/sdk/serialization/hex_bytes.h"
#include "tests/sdk/serialization/sample_types.h"
#include "tests/support/sdk/allocations.h"

namespace Samples {
namespace {

using namespace VantSerialization;
using enum VantSerializationFlags;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

/// Mixes everything that the writer lays out in line.
struct Dense {
    // INT64_MIN zigzags to the largest 64-bit number and takes ten bytes, so these fourteen
    // members fill 168 bytes with their types and tags.
    int64_t A = INT64_MIN, B = A, C = A, D = A, E = A, F = A, G = A, H = A, I = A, J = A, K = A, L = A, M = A, N = A;
    std::string Text;
    Weighted<Weighted<Note>> Nested;
    Nullable<Flagged> Optional;
    Owned<Dense> Inner;
    int64_t Last = 0;
};
// Tags of two billion take five bytes each, against one for the tags up to 15. The flags on
// 2000000000 and 2000000001 make some writings leave these members out.
VANT_CLASS(Dense, "Samples",
    Member(1, A), Member(2, B), Member(3, C), Member(4, D), Member(5, E), Member(6, F), Member(7, G),
    Member(8, H), Member(9, I), Member(10, J), Member(11, K), Member(12, L), Member(13, M), Member(14, N),
    Member(15, Text),
    Member(2000000000, Nested, Transient),
    Member(2000000001, Optional, NoChecksum),
    Member(2000000002, Inner),
    Member(2000000003, Last));

TEST(Codec, WritesLongRunsOfEverySizeOfNumberAndText) {
    std::vector<Dense> written(250);
    for (size_t index = 0; index < written.size(); ++index) {
        Dense& dense = written[index];
        // Lengths run from 0 to 126 bytes and so cross 64, where the zigzagged length grows from
        // one byte to two. The accented letter counts as two bytes.
        dense.Text = std::string(index / 2, 'x') + (index % 3 == 0 ? "é" : "");
        // Gives each power of two up to 2^62 and the number just below it: index 24 gives 64,
        // which takes two bytes, and index 25 gives 63, which takes one.
        dense.Last = (int64_t{1} << index / 4) - static_cast<int64_t>(index % 2);
        dense.Nested.Weight = 1;
        if (index % 2 == 0) dense.Optional.Emplace().Cache = 9;
        if (index % 5 == 0) dense.Inner = MakeOwned<Dense>(Dense{.Optional = Flagged(), .Last = 1});
    }

    // IncludeAll keeps everything, ComputeChecksum drops Optional and Persisted drops Nested. What
    // was dropped comes back as its default, hence the expected weight of 0. Optional survives
    // Persisted, but its Cache doesn't.
    for (const VantSerializationFlags flags : {IncludeAll, ComputeChecksum, Persisted}) {
        const std::vector<Dense> read = CloneTagged(written, flags);
        for (size_t index = 0; index < written.size(); ++index) {
            const Dense& dense = read.at(index);
            ASSERT_EQ(dense.N, INT64_MIN);
            ASSERT_EQ(dense.Text, written[index].Text);
            ASSERT_EQ(dense.Last, written[index].Last);
            ASSERT_EQ(dense.Nested.Weight, flags == Persisted ? 0 : 1);
            ASSERT_EQ(dense.Optional.HasValue(), index % 2 == 0 && flags != ComputeChecksum);
            ASSERT_EQ(dense.Optional && dense.Optional->Cache == 9, index % 2 == 0 && flags == IncludeAll);
            ASSERT_EQ(dense.Inner && dense.Inner->Last == 1, index % 5 == 0);
        }
    }

    // The bytes go straight into a segment that has room enough, and through a buffer of the writer's own otherwise.
    const Bytes flat = SerializeTagged(written, IncludeAll);
    for (const int32_t segmentSize : {1, 3, 1'000, 5'000}) {
        SegmentedIOBuffer segments(segmentSize);
        {
            // The inner block ends the writer's life before the segments are read, as nothing here
            // flushes it by a call.
            IOWriter writer(segments);
            WriteTagged(writer, ValueView::Of(written), IncludeAll);
        }
        ASSERT_EQ(segments.ToArray(), flat) << segmentSize;
    }
}

/// Base 128, written out here so that the writer's own packing is not its own yardstick.
void AppendVarint(Bytes& bytes, uint64_t value) {
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes AC
    // 02.
    for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<uint8_t>(value | 0x80));
    bytes.push_back(static_cast<uint8_t>(value));
}

/// A list of signed numbers: its wire type, its count and the numbers' wire type, then each number zigzagged.
template <class Number>
Bytes ListOf(std::span<const Number> elements) {
    // Keeps small negative numbers short: -64 becomes 127 and fits one byte, 64 becomes 128 and
    // needs two. The right shift gives all ones for a negative number, which flips the bits.
    const auto zigzag = [](int64_t value) {
        return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
    };
    // {1, -1} gives 12 04 02 02 01. The elements carry no wire type of their own.
    Bytes bytes{0x12};
    AppendVarint(bytes, zigzag(static_cast<int64_t>(elements.size())));
    bytes.push_back(0x02);
    for (const Number element : elements) AppendVarint(bytes, zigzag(element));
    return bytes;
}

TEST(Codec, WritesLongListsOfNumbersOfOneSizeAndOfMixedSizes) {
    std::vector<int32_t> numbers;
    // These lie between -63 and 48, so each takes one byte; the next 300 take two each.
    for (int32_t index = 0; index < 50; ++index) numbers.push_back(index % 2 == 0 ? index : -64 + index);
    for (int32_t index = 0; index < 300; ++index) numbers.push_back(index % 2 == 0 ? 64 + index : -8'192 + index);
    // The values on both sides of the size limits. No number may occur twice in the whole list, or
    // the set below would drop one and differ from the list.
    numbers.insert(numbers.end(), {63, -64, -65, 8'191, 8'192, -8'192, -8'193, INT32_MIN});

    EXPECT_EQ(SerializeTagged(numbers, IncludeAll), ListOf<int32_t>(numbers));
    OrderedSet<int32_t> set;
    set.AddRange(numbers);
    EXPECT_EQ(SerializeTagged(set, IncludeAll), ListOf<int32_t>(numbers));
    // Now it is walked by its links.
    set.Remove(numbers.front());
    EXPECT_EQ(SerializeTagged(set, IncludeAll), ListOf<int32_t>(std::span(numbers).subspan(1)));
}

// Every length around the writer's chunks, each filled with numbers of one size, of cycling sizes (all of them, or
// only those of up to three bytes), and of one size but for a single long or short one.
TEST(Codec, WritesListsOfEveryLengthAroundItsChunksAsSingleNumbers) {
    // Ordered by encoded size: 1'048'575 is the last to fit three bytes and 1'048'576 the first to
    // need four. UpToThreeBytes counts the entries before that step, so it must move with them.
    const std::vector<int64_t> sizes = {
        0,         63,         -64,         64,          -65,       8'191,     -8'192,           8'192,     1'048'575,
        1'048'576, -1'048'577, 134'217'727, 134'217'728, INT32_MAX, INT32_MIN, int64_t{1} << 40, INT64_MIN, INT64_MAX};
    constexpr size_t UpToThreeBytes = 9; // the first ones
    for (const size_t length : {1, 2, 15, 16, 17, 39, 40, 41, 127, 128, 129, 130, 255, 256, 257, 300}) {
        // Fills 0 to 17 repeat one number. Fills 18 to 20 cycle through all of them, and 21
        // through the first nine.
        for (size_t fill = 0; fill < sizes.size() + 4; ++fill) {
            std::vector<int64_t> wide(length);
            for (size_t index = 0; index < length; ++index) {
                const size_t cycled = fill == sizes.size() + 3 ? UpToThreeBytes : sizes.size();
                // A step of 7 shares no factor with 18 or 9, so every entry gets its turn and
                // neighbours differ: fill 18 begins with 0, 8'192, INT32_MIN and 64.
                const size_t cycling = (index * 7 + fill) % cycled;
                wide[index] = fill < sizes.size() ? sizes[fill] : sizes[cycling];
            }
            // INT32_MIN takes five bytes and comes last here; the 1 below takes a single byte in
            // the middle.
            if (fill == sizes.size() + 1) wide.back() = INT32_MIN;
            if (fill == sizes.size() + 2) wide[length / 2] = 1;
            SCOPED_TRACE(testing::Message() << "length " << length << ", fill " << fill);
            EXPECT_EQ(SerializeTagged(wide, IncludeAll), ListOf<int64_t>(wide));

            std::vector<int32_t> narrow(length);
            // Clamped, since a bare cast would turn 2^40 into 0 and lose a long number.
            std::transform(wide.begin(), wide.end(), narrow.begin(), [](int64_t value) {
                return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
            });
            EXPECT_EQ(SerializeTagged(narrow, IncludeAll), ListOf<int32_t>(narrow));
        }
    }
}

// Copies the parts into a new buffer, so a caller may pass the old value of the very variable it
// assigns to. The spans may view temporaries, which last until the call is over.
Bytes Concat(std::initializer_list<std::span<const uint8_t>> parts) {
    Bytes joined;
    for (const std::span<const uint8_t> part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

/// Optional parts in a row, as the states of an item's behaviours are, with a count and a total among them: the writer
/// takes a row of null pointers and zeros at once.
struct Fittings {
    // A null pointer and a zero number both have the single value byte 00, whatever the member's
    // type, which is what lets them share a row.
    Owned<Note> A, B;
    Owned<Shape> C;
    Shared<Note> D;
    Owned<Note> E;
    int32_t Count = 0;
    Owned<Note> F;
    int64_t Total = 0;
    Owned<Note> G, H, I, J, K, L, M, O, P, Q, Spare, N;
};
// Spare is left out of a checksum and stands before N, so the row has to close up over a gap in
// its tags.
VANT_CLASS(Fittings, "Samples",
    Member(1, A), Member(2, B), Member(3, C), Member(4, D), Member(5, E), Member(6, Count), Member(7, F),
    Member(8, Total), Member(9, G), Member(10, H), Member(11, I), Member(12, J), Member(13, K), Member(14, L),
    Member(15, M), Member(16, O), Member(17, P), Member(18, Q), Member(19, Spare, NoChecksum), Member(20, N));

// Holds the same row in line and behind a pointer, with a number ahead of both.
struct Cabinet {
    int32_t Width = 1;
    Fittings Shelf;
    Owned<Fittings> Drawer;
};
VANT_CLASS(Cabinet, "Samples",
    Member(1, Width),
    Member(2, Shelf),
    Member(3, Drawer));

/// A member is its wire type and tag, then what the value is on its own, where the writer takes another way.
template <class T>
Bytes MemberBytes(int32_t tag, const T& value) {
    const Bytes alone = SerializeTagged(value, IncludeAll);
    // -1 alone is 02 01, and as member 3 it is 02 06 01. The tag is zigzagged into one byte, so it
    // must stay below 64.
    return Concat({Bytes{alone.front(), static_cast<uint8_t>(2 * tag)}, Bytes(alone.begin() + 1, alone.end())});
}

// After stands behind both lists to show whether writing goes on at the right place.
struct Tally {
    std::vector<int32_t> Counts;
    std::vector<Season> Seasons;
    int32_t After = 0;
};
VANT_CLASS(Tally, "Samples",
    Member(1, Counts),
    Member(2, Seasons),
    Member(3, After));

TEST(Codec, WritesTheListsOfNumbersOfAnObjectAsOnTheirOwn) {
    for (const size_t length : {0, 1, 2, 15, 16, 17, 130}) {
        Tally tally{.After = -1};
        for (size_t index = 0; index < length; ++index) {
            // Starts at -50, -13, 98 and passes 8'191 at index 15, so longer lists mix numbers of
            // one, two and three bytes.
            tally.Counts.push_back(static_cast<int32_t>(index * index * 37) - 50);
            tally.Seasons.push_back(index % 2 == 0 ? Season::Summer : Season::Autumn);
        }
        SCOPED_TRACE(length);
        EXPECT_EQ(BytesOf(tally), Concat({FromHex("0F 02"), MemberBytes(1, tally.Counts), MemberBytes(2, tally.Seasons),
                                          MemberBytes(3, tally.After), FromHex("11")}));
    }
}

/// Lists of objects behind pointers, whose elements the writer walks in a loop of its own: in a list that stands in an
/// element, in one behind a pointer, and with members after each.
struct Parcel {
    Owned<Note> Label;
    std::vector<Owned<Note>> Inserts;
    int32_t Weight = 0;
};
VANT_CLASS(Parcel, "Samples",
    Member(1, Label),
    Member(2, Inserts),
    Member(3, Weight));

struct Shelf {
    std::vector<Shared<Parcel>> Parcels;
    int32_t Count = 0;
};
VANT_CLASS(Shelf, "Samples",
    Member(1, Parcels),
    Member(2, Count));

struct Depot {
    std::vector<Owned<Parcel>> Floor;
    Owned<Shelf> Top;
    int32_t Code = 0;
};
VANT_CLASS(Depot, "Samples",
    Member(1, Floor),
    Member(2, Top),
    Member(3, Code));

TEST(Codec, WritesEachElementOfAListOfHeldObjectsAsItsOwnValue) {
    // A default note: member 1 is a null text, written as length -1; member 2 is a struct whose
    // count is 7; member 100 is 3 stars.
    const char* noteMembers = "0C 02 01 | 10 04 02 02 0E 11 | 02 C8 01 06";
    // The weight settles the shape: even ones get a label, and the remainder by 3 is the number of
    // inserts, the first of them null. Weight 2 gives a label and the inserts null and a note.
    const auto makeParcel = [](int32_t weight) {
        Parcel parcel{.Weight = weight};
        if (weight % 2 == 0) parcel.Label = MakeOwned<Note>();
        for (int32_t insert = 0; insert < weight % 3; ++insert)
            parcel.Inserts.push_back(insert == 0 ? nullptr : MakeOwned<Note>());
        return parcel;
    };
    EXPECT_EQ(BytesOf(makeParcel(2)),
              FromHex(Format("0F 02 | 0F 02 02 {0} 11 | 12 04 04 0F 00 02 {0} 11 | 02 06 04 | 11", noteMembers)));

    const auto member = [](int32_t tag, const auto& value) { return MemberBytes(tag, value); };
    // Which elements hold a parcel, and of what weight; zero is null.
    const std::vector<std::vector<int32_t>> lists = {{}, {0}, {0, 0}, {4}, {0, 5, 0}, {1, 0, 2, 3}, {0, 0, 6, 7}};
    for (const std::vector<int32_t>& weights : lists) {
        for (const bool hasTop : {false, true}) {
            Depot depot{.Code = 9};
            if (hasTop) depot.Top = MakeOwned<Shelf>(Shelf{.Count = 5});
            for (const int32_t weight : weights) {
                depot.Floor.push_back(weight == 0 ? nullptr : MakeOwned<Parcel>(makeParcel(weight)));
                if (hasTop)
                    depot.Top->Parcels.push_back(weight == 0 ? nullptr : MakeShared<Parcel>(makeParcel(weight)));
            }

            // 0F 04 is member 2, followed by 02 for present or 00 for null.
            const Bytes top = hasTop ? Concat({FromHex("0F 04 02"), member(1, depot.Top->Parcels),
                                               member(2, depot.Top->Count), FromHex("11")})
                                     : FromHex("0F 04 00");
            SCOPED_TRACE(ToHexString(top));
            EXPECT_EQ(BytesOf(depot),
                      Concat({FromHex("0F 02"), member(1, depot.Floor), top, member(3, depot.Code), FromHex("11")}));
            // Inside the depot the shelf begins with type, tag and presence; on its own it has no
            // tag. Its first three bytes are therefore replaced by 0F 02.
            if (hasTop) EXPECT_EQ(BytesOf(*depot.Top), Concat({FromHex("0F 02"), Bytes(top.begin() + 3, top.end())}));
        }
    }
}

TEST(Codec, WritesEachPointerOfARowAsItsOwnMember) {
    constexpr int32_t NumParts = 20;
    const auto isNumber = [](int32_t tag) { return tag == 6 || tag == 8; };
    // Sets a part by its tag through the type information, so the loops below need no member
    // names. Member 3 is held as a Shape and is given the type to create. The casts to void give
    // all branches of the conditional one type.
    const auto fit = [&](Fittings& fittings, int32_t tag) {
        ValueRef::Of(fittings).EditMember(*TypeOf<Fittings>().FindMemberByTagId(tag), [&](ValueRef part) {
            isNumber(tag) ? part.SetInteger(1) : tag == 3 ? void(part.Emplace(TypeOf<Circle>())) : void(part.Emplace());
        });
    };
    // An ordinary note has the presence flag 02 after its tag. A Shape has its type code there
    // instead: 90 03 is 400, zigzagged from 200.
    const auto bytesOf = [&](int32_t tag, bool isSet) {
        const uint8_t wireType = isNumber(tag) ? 0x02 : tag == 3 ? 0x0E : 0x0F;
        const char* value = !isSet          ? "00"
                            : isNumber(tag) ? "02"
                            : tag == 3      ? "90 03 | 02 02 00 | 02 04 00 | 02 06 00 | 11"
                                            : "02 | 0C 02 01 | 10 04 02 02 0E 11 | 02 C8 01 06 | 11";
        return Concat({Bytes{wireType, static_cast<uint8_t>(2 * tag)}, FromHex(value)});
    };

    // None set, all set, each alone and each pair, as a producer sets two parts of its row: on its own, in the middle
    // of another object, and behind a pointer there.
    std::vector<std::vector<int32_t>> cases = {{}, {}};
    // With the two lists above this makes 212 cases: none, all, 20 single parts and 190 pairs.
    for (int32_t tag = 1; tag <= NumParts; ++tag) {
        cases[1].push_back(tag);
        cases.push_back({tag});
        for (int32_t other = tag + 1; other <= NumParts; ++other) cases.push_back({tag, other});
    }
    for (const std::vector<int32_t>& setTags : cases) {
        Cabinet cabinet{.Drawer = MakeOwned<Fittings>()};
        for (const int32_t tag : setTags) {
            fit(cabinet.Shelf, tag);
            fit(*cabinet.Drawer, tag);
        }
        for (const VantSerializationFlags flags : {IncludeAll, ComputeChecksum}) {
            Bytes parts;
            for (int32_t tag = 1; tag <= NumParts; ++tag) {
                const bool isSet = std::ranges::find(setTags, tag) != setTags.end();
                // Tag 19 is Spare, the one member that a checksum leaves out.
                if (tag != 19 || flags != ComputeChecksum) parts = Concat({parts, bytesOf(tag, isSet)});
            }
            SCOPED_TRACE(ToHexString(parts));
            EXPECT_EQ(SerializeTagged(cabinet.Shelf, flags), Concat({FromHex("0F 02"), parts, FromHex("11")}));
            // The shelf held in line gets the same type and presence flag as the drawer behind its
            // pointer, so only their tags, 04 and 06, differ.
            EXPECT_EQ(SerializeTagged(cabinet, flags), Concat({FromHex("0F 02 | 02 02 02 | 0F 04 02"), parts,
                                                               FromHex("11 | 0F 06 02"), parts, FromHex("11 | 11")}));
        }
    }
}

/// An element as a board's items are: a reference keyed by a number, numbers and a row of optional parts, which the
/// writer takes for element after element in a loop without the steps where the row is null.
struct Fixtures {
    Owned<Note> Lamp, Bench;
    Owned<Shape> Sign;
    int32_t Count = 0;
    Shared<Note> Awning;
    Owned<Note> Crate;
};
VANT_CLASS(Fixtures, "Samples",
    Member(1, Lamp), Member(2, Bench), Member(3, Sign), Member(4, Count), Member(5, Awning), Member(6, Crate));

struct Stall {
    // Decides an element's way through the writer: with a null reference it takes its steps, even
    // in a list of otherwise flat elements.
    VantRef<SeasonInfo> Open;
    int32_t Row = 0;
    int64_t Since = 0;
    bool IsLit = false;
    Fixtures Fittings;
};
VANT_CLASS(Stall, "Samples",
    Member(1, Open), Member(2, Row), Member(3, Since), Member(4, IsLit), Member(5, Fittings));

// Nests in itself so that a list can be put at a chosen depth.
struct Market {
    std::vector<Shared<Stall>> Stalls;
    int32_t Day = 0;
    Owned<Market> Inner;
};
VANT_CLASS(Market, "Samples",
    Member(1, Stalls), Member(2, Day), Member(3, Inner));

/// The count, the element type and the elements of a list of held objects as they would be if each element took its
/// own steps: each is written as when it stands alone, after its presence flag.
template <class Element>
Bytes ListOfElementsAlone(const std::vector<Shared<Element>>& elements, VantSerializationFlags flags) {
    Bytes bytes;
    AppendVarint(bytes, 2 * elements.size());
    bytes.push_back(static_cast<uint8_t>(TypeOf<Shared<Element>>().WireType));
    for (const Shared<Element>& element : elements) {
        // The first byte is cut off because the list states the element type once. For a null
        // element this leaves a single 00.
        const Bytes alone = element ? SerializeTagged(*element, flags) : FromHex("00 00");
        bytes.insert(bytes.end(), alone.begin() + 1, alone.end());
    }
    return bytes;
}

TEST(Codec, WritesEachElementOfAListInItsFlatFormAsOnItsOwn) {
    // Every part of the row set alone, all of it, none; the reference null or set; the numbers at their edges.
    const auto fit = [](Fixtures& fixtures, int32_t part) {
        switch (part) {
            case 1: fixtures.Lamp = MakeOwned<Note>(); break;
            case 2: fixtures.Bench = MakeOwned<Note>(Note{.Stars = -70}); break;
            case 3: fixtures.Sign = MakeOwned<Circle>(); break;
            case 4: fixtures.Count = INT32_MIN; break;
            case 5: fixtures.Awning = MakeShared<Note>(); break;
            case 6: fixtures.Crate = MakeOwned<Note>(); break;
        }
    };
    std::vector<Shared<Stall>> cases;
    const std::vector<std::vector<int32_t>> rows = {{}, {1}, {2}, {3}, {4}, {5}, {6}, {1, 2, 3, 4, 5, 6}, {4, 6}};
    const std::vector<int32_t> numbers = {0, -1, 63, -64, 64, 8'192, INT32_MIN, INT32_MAX};
    const std::vector<int64_t> times = {0, -1, int64_t{1} << 40, INT64_MIN, INT64_MAX};
    // Makes 72 stalls, eight for each row of parts, two of them without a reference. Index 9 has
    // the lamp, Row -1, Since INT64_MAX, a lit sign and no reference.
    for (size_t index = 0; index < rows.size() * numbers.size(); ++index) {
        auto stall = MakeShared<Stall>(Stall{
            .Row = numbers[index % numbers.size()], .Since = times[index % times.size()], .IsLit = index % 3 == 0});
        if (index % 4 != 1) stall->Open = VantRef<SeasonInfo>::FromKey(Season::Summer);
        for (const int32_t part : rows[index / numbers.size()]) fit(stall->Fittings, part);
        cases.push_back(std::move(stall));
    }

    // Each alone and between others, after and before null ones and ones that take their steps, then all together, and
    // all together again before a long run of elements that the flat form takes whole, which makes room as it goes:
    // long enough to be flushed on the way, also through segments smaller than an element.
    const Shared<Stall> plain = MakeShared<Stall>(Stall{.Open = VantRef<SeasonInfo>::FromKey(Season::Summer)});
    std::vector<std::vector<Shared<Stall>>> lists;
    // The same object stands in the list three times and is written out in full each time, as
    // sharing leaves no trace in the bytes.
    for (const Shared<Stall>& stall : cases) lists.push_back({nullptr, stall, plain, stall, nullptr, nullptr, stall});
    lists.push_back(cases);
    std::vector<Shared<Stall>> all = cases;
    all.insert(all.end(), 400, plain);
    lists.push_back(all);
    for (const std::vector<Shared<Stall>>& stalls : lists) {
        const Market market{.Stalls = stalls, .Day = 3};
        for (const VantSerializationFlags flags : {IncludeAll, ComputeChecksum}) {
            // Around the list stand member 1 of the market, then the day as 02 04 06 and the null
            // inner market.
            const Bytes expected = Concat(
                {FromHex("0F 02 | 12 02"), ListOfElementsAlone(stalls, flags), FromHex("02 04 06 | 0F 06 00 | 11")});
            ASSERT_EQ(SerializeTagged(market, flags), expected) << ToHexString(expected);
        }
    }
    const Market market{.Stalls = all};
    const Bytes flat = BytesOf(market);
    for (const int32_t segmentSize : {1, 3, 1'000, 5'000}) {
        SegmentedIOBuffer segments(segmentSize);
        {
            IOWriter writer(segments);
            WriteTagged(writer, ValueView::Of(market), IncludeAll);
        }
        ASSERT_EQ(segments.ToArray(), flat) << segmentSize;
    }
    // Else the elements would have been compared with themselves.
    EXPECT_FALSE(TypeOf<Market>().Plan->Writing.FlatElements.empty());
}

TEST(Codec, RefusesAFlatElementNestedTooDeeplyAsOneThatTakesItsSteps) {
    // How deep a stall may be written, in the flat form or, with its reference null, by the steps of its element.
    const auto deepestWritten = [](bool isFlat) {
        // Goes one market deeper each time until the writer refuses, so the last depth that passed
        // is one less. Without a nesting limit this loop would not end.
        for (int32_t depth = 1;; ++depth) {
            Market outer;
            Market* inner = &outer;
            // Hangs a new market into the present one and moves on to it; the stall goes into the
            // innermost.
            for (int32_t level = 1; level < depth; ++level) inner = (inner->Inner = MakeOwned<Market>()).Get();
            inner->Stalls.push_back(MakeShared<Stall>());
            if (isFlat) inner->Stalls.back()->Open = VantRef<SeasonInfo>::FromKey(Season::Summer);
            try {
                BytesOf(outer);
            } catch (const VantSerializationException&) {
                return depth - 1;
            }
        }
    };
    const int32_t deepest = deepestWritten(/*isFlat=*/true);
    EXPECT_EQ(deepest, deepestWritten(/*isFlat=*/false));
    // Keeps the two from agreeing merely because both fail at once.
    EXPECT_GT(deepest, 2);
}

/// The bytes between two numbers of an element are longer than a word where the tags are long, and the flat form holds
/// a step of bytes alone for them.
struct Reach {
    // Between First and Near stand the type and tag of Ends and those of Near. With tags of five
    // bytes that makes at least twelve bytes, more than a word of eight holds.
    int32_t Near = 0;
    int32_t Far = 0;
};
VANT_STRUCT(Reach, "Samples",
    Member(2000000000, Near),
    Member(2000000001, Far));

struct Span {
    int32_t First = 0;
    Reach Ends;
};
VANT_CLASS(Span, "Samples",
    Member(1, First),
    Member(2000000002, Ends));

/// A member that some writings leave out keeps an element from the flat form.
struct Tab {
    int32_t Kept = 0;
    int32_t Local = 0;
};
VANT_CLASS(Tab, "Samples",
    Member(1, Kept),
    Member(2, Local, NoChecksum));

// Sets a list that can be written flat beside one that can't, in a single plan.
struct Ledger {
    std::vector<Shared<Span>> Spans;
    std::vector<Shared<Tab>> Tabs;
};
VANT_CLASS(Ledger, "Samples",
    Member(1, Spans),
    Member(2, Tabs));

TEST(Codec, WritesTheLongPrefixesAndTheLeftOutMembersOfTheElementsOfAListAsOnTheirOwn) {
    Ledger ledger;
    for (int32_t index = 0; index < 3; ++index) {
        // Near goes 0, 64, 128 and so changes from one byte to two, while First and Far change
        // sign or stay at zero.
        ledger.Spans.push_back(MakeShared<Span>(Span{.First = index - 1, .Ends = {.Near = 64 * index, .Far = -index}}));
        ledger.Tabs.push_back(MakeShared<Tab>(Tab{.Kept = index, .Local = 100 + index}));
    }
    ledger.Spans.push_back(nullptr);
    for (const VantSerializationFlags flags : {IncludeAll, ComputeChecksum}) {
        const Bytes expected = Concat({FromHex("0F 02 | 12 02"), ListOfElementsAlone(ledger.Spans, flags),
                                       FromHex("12 04"), ListOfElementsAlone(ledger.Tabs, flags), FromHex("11")});
        ASSERT_EQ(SerializeTagged(ledger, flags), expected) << ToHexString(expected);
    }
    // Else the spans would not have been written in the flat form, or the tabs would have.
    EXPECT_EQ(TypeOf<Ledger>().Plan->Writing.FlatElements.size(), 1);
}

TEST(Codec, WritesIntoAReusedBufferWithoutAllocating) {
    auto lit = MakeOwned<LitShape>();
    lit->AllLamps = {LampRef("a"), nullptr};
    lit->Porches.Add(LampRef("b"), Porch{.Lamp = LampRef("a")});
    std::vector<Owned<Shape>> shapes;
    shapes.push_back(std::move(lit));
    shapes.push_back(MakeOwned<Circle>());

    Containers value{.Switches = {true, false}, .Seasons = {Season::Autumn}, .Mutable = MakeShared<Note>()};
    value.Lamps.Add(LampId::FromString("a"));
    value.Layers.Emplace().Add("é", std::move(shapes));
    value.Notes.assign(100, {.Value = {.Text = std::string(100, 'x')}});

    FlatIOBuffer buffer(0);
    const auto write = [&] {
        // Truncating starts each write at the front again. The buffer keeps its memory, and the
        // last check would fail if the second write were appended.
        IOWriter writer(buffer, IOWriter::Mode::Truncate);
        SerializeTagged(writer, value, ComputeChecksum);
    };
    // The first write grows the buffer, which shows that the counter works.
    EXPECT_GT(CountAllocations(write).ValueOr(1), 0);
    // Where allocations can't be counted, the fallbacks 1 and 0 let both checks pass.
    EXPECT_EQ(CountAllocations(write).ValueOr(0), 0);
    EXPECT_EQ(buffer.ToArray(), SerializeTagged(value, ComputeChecksum));
}

TEST(Codec, SkipsUnknownTagsAndKeepsTheDefaultsOfAbsentMembers) {
    // A dictionary under tag 9 and an object with a type code under tag 10 are skipped whole,
    // contents included. Bytes after the closing 11 are left unread, so FF FF does no harm.
    const Note note = ReadHex<Note>("0F 02 | 13 12 02 0C 10 02 61 11 | 0C 02 02 78 | 0E 14 02 01 02 11 | 11 | FF FF");
    EXPECT_EQ(note.Text, "x");
    EXPECT_EQ(note.Stars, 3);
    EXPECT_EQ(note.Age.Count, 7);
}

TEST(Codec, TakesMembersInAnyOrderAndTheLastOfARepeatedTag) {
    // C801 is tag 100, standing before tag 1. Stars goes from 1 to 2, and the text x is
    // overwritten by null.
    const Note note = ReadHex<Note>("0F 02 | 02 C801 02 | 0C 02 02 78 | 02 C801 04 | 0C 02 01 | 11");
    EXPECT_EQ(note.Stars, 2);
    EXPECT_EQ(note.Text, nullptr);

    // The second list replaces the two true values of the first and isn't appended. Bools are not
    // zigzagged, so true is 01.
    const auto lists = ReadHex<Containers>("0F 02 | 12 02 04 02 01 01 | 12 02 02 02 00 | 11");
    EXPECT_EQ(lists.Switches, std::vector{false});
}

TEST(Codec, ReadsAStructIntoAFreshValue) {
    // Age is present but empty, and its count becomes 0, not the 7 that a new note has. A member
    // left out altogether would keep the 7.
    EXPECT_EQ(ReadHex<Note>("0F 02 | 10 04 11 | 11").Age.Count, 0);
    EXPECT_EQ(ReadHex<Note>("0F 02 | 10 04 02 02 04 0C 12 00 11 | 11").Age.Count, 2);
}

TEST(Codec, ReadsNullIntoAPlainValueAsItsDefault) {
    // A length of -1, written as 01, means null for texts and lists alike.
    EXPECT_EQ(ReadHex<std::string>("0C 01"), "");
    EXPECT_EQ(ReadHex<Note>("0F 00").Stars, 3);
    EXPECT_TRUE(ReadHex<std::vector<int32_t>>("12 01").empty());
}

TEST(Codec, ReadingIgnoresFlagsAndHonoursVersions) {
    // Both numbers are 9 in the bytes, the second under tag 6. Version 2 doesn't take that one
    // over; version 4 does.
    const Bytes bytes = FromHex("10 020212 020C12 11");
    const auto early = DeserializeTagged<Flagged>(bytes, SendOverNetwork, nullptr, 2);
    EXPECT_EQ(early.Secret, 9);
    EXPECT_EQ(early.Versioned, 6);
    EXPECT_EQ(DeserializeTagged<Flagged>(bytes, IncludeAll, nullptr, 4).Versioned, 9);
}

TEST(Codec, RunsHooksBaseFirst) {
    // The bytes hold only the type code of Circle, so the text comes from the hooks alone: the
    // base first, then the derived type with the version 8.
    EXPECT_EQ(DeserializeTagged<Shape>(FromHex("0E 90 03 11"), IncludeAll, nullptr, 8)->Hooks, "shape circle8");
}

TEST(Codec, SubstitutesAnUnreadableMemberAndReadsOn) {
    const auto diary = ReadHex<Owned<Diary>>("0F 02 | 0E 04 63 02 02 0A 11 | 0C 06 02 37 | 11");
    const Unreadable& cover = Cast<Unreadable>(*diary->Cover);
    EXPECT_EQ(cover.Payload, FromHex("63 02 02 0A 11"));
    EXPECT_EQ(cover.Error, "Unknown derived type of Shape: -50;");
    EXPECT_EQ(diary->Pages, 7);

    // With its end missing the object can't be skipped either, so the whole read fails.
    EXPECT_THROW(ReadHex<Owned<Diary>>("0F 02 | 0E 04 63 02 02"), IODecodingError);
}

TEST(Codec, RefusesMalformedValues) {
    // Some inputs lie just past a limit: 82 80 02 is a count of 16385, 80 02 is 128 and 81 02 is
    // -129 for an int8_t, and 80 80 04 is 65536 for a uint16_t, which isn't zigzagged. A count of
    // -1 would be null, so -2 is the first bad one.
    const struct {
        const TypeInfo& Type;
        const char* Hex;
        const char* Message;
    } cases[] = {
        {TypeOf<Point>(), "0F 00",
         "Unexpected WireType NullableStruct when reading value of type Samples.Point at offset 1, expected Struct"},
        {TypeOf<Point>(), "10 0C 02 00 11",
         "Unexpected WireType String when reading value of type System.Int32 at offset 3, expected VarInt"},
        {TypeOf<std::vector<int32_t>>(), "12 00 0C",
         "Unexpected WireType String when reading value of type System.Int32 at offset 3, expected VarInt"},
        {TypeOf<Point>(), "10 14 12 00 11", "Unknown wire type at offset 2: ObjectTable"},
        {TypeOf<Point>(), "10 21 12 00 11", "Unknown wire type at offset 2: 33"},
        {TypeOf<Owned<IRound>>(), "0E 04 11", "Unknown derived type of IRound: 2;"},
        {TypeOf<std::vector<int32_t>>(), "12 82 80 02",
         "Invalid value collection size 16385 (maximum allowed is 16384)"},
        {TypeOf<OrderedSet<int32_t>>(), "12 03", "Invalid value collection size -2 (maximum allowed is 16384)"},
        {TypeOf<OrderedDictionary<int32_t, bool>>(), "13 04 02 02 02 00 02 01", "a mapping already exists for key"},
        {TypeOf<int8_t>(), "02 80 02", "Arithmetic operation resulted in an overflow."},
        {TypeOf<int8_t>(), "02 81 02", "Arithmetic operation resulted in an overflow."},
        {TypeOf<uint16_t>(), "02 80 80 04", "Arithmetic operation resulted in an overflow."},
        {TypeOf<LampId>(), "0C 00", "Empty string not accepted value for LampId"},
        {TypeOf<SheetRow>(), "0F 00", "DeserializeObject(): Unsupported type Samples.SheetRow"},
    };
    for (const auto& test : cases) {
        BoxedValue value(test.Type);
        EXPECT_THAT([&] { ReadTagged(FromHex(test.Hex), value.Ref()); }, ThrowsMessage<Exception>(test.Message))
            << test.Hex;
    }
}

TEST(Codec, AcceptsTheLargestCollectionAndAllocatesOnlyForWhatTheInputCanHold) {
    EXPECT_EQ(CloneTagged(std::vector<int32_t>(16384, 70), IncludeAll), std::vector<int32_t>(16384, 70));

    std::vector<Note> notes;
    // Claims 16384 notes but brings a single byte for them. Room for all of them at once would let
    // a few bytes of input claim a lot of memory.
    EXPECT_THROW(ReadTagged(FromHex("12 80 80 02 0F 00"), ValueRef::Of(notes)), IODecodingError);
    EXPECT_LE(notes.capacity(), 2U);

    // The count is INT32_MAX, far beyond what reading allows. Elements of wire type 01 have no
    // bytes, so the skip is complete where the input ends.
    TaggedWireSerializer::TestSkip(FromHex("12 FE FF FF FF 0F 01"));
}

TEST(Codec, RefusesValuesNestedTooDeeply) {
    const auto chain = [](int32_t depth) {
        // A depth of 2 gives 0F 02 | 0F 02 02 | 11 11: the outer node, member 1 with its presence
        // flag, and one end for each level.
        Bytes bytes = FromHex("0F 02");
        for (int32_t level = 1; level < depth; ++level) bytes.insert(bytes.end(), {0x0F, 0x02, 0x02});
        bytes.resize(bytes.size() + static_cast<size_t>(depth), 0x11);
        return bytes;
    };
    const auto tooDeep = ThrowsMessage<VantSerializationException>(HasSubstr("nested too deeply"));

    auto deepest = DeserializeTagged<Owned<Node>>(chain(TaggedWireSerializer::MaxNestingDepth));
    TaggedWireSerializer::TestSkip(BytesOf(deepest));
    // Wraps a chain of exactly the allowed depth in a thousand more nodes, so that writing meets
    // the limit too.
    for (int level = 0; level < 1000; ++level) deepest = MakeOwned<Node>(Node{std::move(deepest)});
    EXPECT_THAT([&] { BytesOf(deepest); }, tooDeep);

    EXPECT_THAT([&] { DeserializeTagged<Node>(chain(100'000)); }, tooDeep);
    EXPECT_THAT([&] { TaggedWireSerializer::TestSkip(chain(100'000)); }, tooDeep);

    Bytes lists = {0x12};
    // Each level is a list with one element, itself a list. The input breaks off at the innermost
    // one, but the depth has to be refused before that end is reached.
    for (int level = 0; level < 100'000; ++level) lists.insert(lists.end(), {0x02, 0x12});
    EXPECT_THAT([&] { TaggedWireSerializer::TestSkip(lists); }, tooDeep);
}

TEST(Codec, RefusesToWriteAnUnlistedDerivedType) {
    EXPECT_THAT(
        [] { SerializeTagged<Shape>(Unlisted(), IncludeAll); },
        ThrowsMessage<VantSerializationException>("Unknown derived type of Shape: Samples::Unlisted. The derived "
                                                  "type must have the [VantSerializableDerived] attribute."));
}

TEST(Codec, TablesAreOnlyForConfigItems) {
    EXPECT_THAT(
        [] { WriteNullTable(TypeOf<Note>()); },
        ThrowsMessage<InvalidOperationException>(HasSubstr("SerializeTable(): Unsupported table item type Note --")));
    // An ordinary list has another wire type than a table, even when it is empty.
    EXPECT_THROW(DeserializeTableTagged<LampInfo>(FromHex("12 00")), VantWireDataTypeMismatchDeserializationException);

    // A table may be null as a whole, but each of its items must be there.
    const SampleConfig config;
    const std::vector<const void*> withAGap{&config.A, nullptr};
    EXPECT_THROW(WriteTable(TypeOf<LampInfo>(), withAGap, IncludeAll), NullReferenceException);
}

TEST(VantSerialized, DescribesItselfAndItsFailures) {
    // Thirteen bytes: the wire type, two for the type code, three members of three bytes and the
    // end.
    const VantSerialized<Shape> shape(Circle(), SendOverNetwork, nullptr);
    EXPECT_TRUE(shape.Deserialize(nullptr, nullptr).As<Circle>());
    EXPECT_EQ(shape.ToString(), "VantSerialized<Shape>(size=13, flags=SendOverNetwork)");
    EXPECT_EQ(VantSerialized<Shape>::Empty().ToString(), "VantSerialized<Shape>(bytes=null, flag=IncludeAll)");

    // The bytes stop after a member's type and tag, before its number. EAIC is the Base64 form of
    // these three bytes.
    EXPECT_THAT(
        [] { VantSerialized<Point>(FromHex("10 02 02"), Persisted).Deserialize(nullptr, nullptr); },
        ThrowsMessage<VantSerializationException>(
            "Exception while deserializing VantSerialized<Samples.Point> (flags=Persisted, size=3): Bytes=EAIC."));
    EXPECT_THAT([] { VantSerialized<Point>().Deserialize(nullptr, nullptr); },
                ThrowsMessage<VantSerializationException>(HasSubstr("size=0): Bytes=null.")));

    // A whole stored player is not quoted: the size tells how much there is.
    std::vector<uint8_t> large = FromHex("10 02 02");
    large.resize(30'000);
    // The full text would have 40'000 characters; the first 200 stand for the first 150 bytes.
    const std::string quoted = ToBase64String(large).substr(0, 200) + "...";
    EXPECT_THAT([&] { VantSerialized<Point>(large, Persisted).Deserialize(nullptr, nullptr); },
                ThrowsMessage<VantSerializationException>(
                    StrEq("Exception while deserializing VantSerialized<Samples.Point> (flags=Persisted, size=30000): "
                          "Bytes=" +
                          quoted + ".")));
}

TEST(RecyclingSerializer, StaysUsableAfterAFailure) {
    RecyclingSerializer serializer(0);
    EXPECT_THROW(serializer.SerializeTagged<Shape>(Unlisted(), IncludeAll), VantSerializationException);
    // A type byte, a length byte and 40 letters. Anything left in the buffer by the failed write
    // would make it longer.
    EXPECT_EQ(serializer.SerializeTagged(std::string(40, 'a'), IncludeAll).size(), 42U);
    EXPECT_EQ(serializer.ToTaggedSerialized(1, Persisted).Bytes, FromHex("02 02"));
}

} // namespace
} // namespace Samples
