/*
 * Pins down the archive format from several sides: exact bytes, older schemas, damaged input and
 * the folder form with its text index. Several tests overwrite one field of a known one-entry
 * archive at a fixed offset, so a change to the layout must be followed in those offsets. Reading
 * and verifying are separate steps: FromBytes refuses what it cannot decode, whereas VerifyContent
 * compares hashes and version. The folder tests work against an in-memory file system, which has
 * to be alive while the archive calls run.
 */
#include "sdk/config/archive/config_archive.h"

#include <gmock/gmock.h>

#include "sdk/config/parse_error.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "tests/support/sdk/memory_file_system.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

const VantTime CreatedAt = VantTime::FromMillisecondsSinceEpoch(0x0102);
const ContentHash SomeVersion(UInt128(1, 2));

// Where the fields of a one-entry archive named "a" lie in schema 5.
constexpr size_t SchemaOffset = 4;
// 4 bytes of magic, 4 of schema, 16 of version and 8 of creation time come before the count.
constexpr size_t CountOffset = 32;
// 32 + 4 for the count + 2 for the name "a" with its length prefix + 16 for the hash = 54; the
// payload length follows 4 bytes later.
constexpr size_t CompressionOffset = 54;
constexpr size_t LengthOffset = 58;

Bytes OneEntryArchive() {
    // The hash (3, 4) is made up and does not belong to the payload. Building and reading accept
    // that, so tests on this archive cannot expect VerifyContent to pass.
    return ConfigArchive(SomeVersion, CreatedAt,
                         {{"a", ContentHash(UInt128(3, 4)), CompressionAlgorithm::None, {7, 8}}})
        .ToBytes();
}

Bytes WithInt32(Bytes bytes, size_t offset, int32_t value) {
    // Big-endian: the shifts are 24, 16, 8 and 0, so 6 becomes 0, 0, 0, 6. The vector is taken by
    // value, which leaves the caller's archive whole.
    for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
    return bytes;
}

// Entries "B" and "a", in that order, whose compression fields hold rubbish.
Bytes LegacyArchive(int32_t schema) {
    FlatIOBuffer buffer;
    IOWriter writer(buffer);
    writer.WriteUInt32(ConfigArchive::FileHeaderMagic);
    writer.WriteInt32(schema);
    // The creation time is present from schema 3 on and the version from schema 4 on, with the
    // version standing first. Schema 2 goes straight to the entry count.
    if (schema >= 4) writer.WriteUInt128(SomeVersion.Value);
    if (schema >= 3) writer.WriteInt64(CreatedAt.MillisecondsSinceEpoch);
    writer.WriteInt32(2);
    for (const char* name : {"B", "a"}) {
        writer.WriteString(name);
        writer.WriteUInt128(UInt128(5, 6));
        writer.WriteUInt32(99);
        writer.WriteInt32(1);
    }
    writer.WriteBytes(Bytes{'B', 'a'});
    writer.Dispose();
    return buffer.ToArray();
}

std::vector<std::string> Names(const ConfigArchive& archive) {
    return archive.GetFileHashes().Keys().ToVector();
}

TEST(ConfigArchive, HasAFixedLayout) {
    // clang-format off
    const Bytes expected = {
        'V', 'C', 'A', '!', 0, 0, 0, 5,
        0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2,
        0, 0, 0, 0, 0, 0, 1, 2,
        0, 0, 0, 1,
        2, 'a', 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 2,
        7, 8};
    // clang-format on
    EXPECT_EQ(OneEntryArchive(), expected);
    EXPECT_EQ(ConfigArchive::FromBytes(expected).ToBytes(), expected);
    EXPECT_EQ(ConfigArchive::FromBytes(ConfigArchive(SomeVersion, CreatedAt, {}).ToBytes()).Version(), SomeVersion);
}

TEST(ConfigArchive, ReadsOlderSchemas) {
    for (const int32_t schema : {2, 3, 4}) {
        SCOPED_TRACE(schema);
        const ConfigArchive archive = ConfigArchive::FromBytes(LegacyArchive(schema));
        EXPECT_EQ(archive.CreatedAt(), schema == 2 ? VantTime() : CreatedAt);
        // Schema 4 stores its version, and the file's order is kept. For the older ones the
        // entries are sorted and the version is computed from them. "a" comes before "B", so the
        // sort is not by byte value, where 'B' is 66 and 'a' is 97.
        EXPECT_THAT(Names(archive), schema == 4 ? ElementsAre("B", "a") : ElementsAre("a", "B"));
        EXPECT_EQ(archive.Version(), schema == 4 ? SomeVersion : ConfigArchive::ComputeVersion(archive.Entries()));
        EXPECT_EQ(archive.GetEntryByName("a").Uncompress(), Bytes{'a'});
    }
}

TEST(ConfigArchive, VersionMixesNamesAndHashesInOrder) {
    const ConfigArchiveEntry a = ConfigArchiveEntry::FromBlob("a", {1});
    const ConfigArchiveEntry b = ConfigArchiveEntry::FromBlob("b", {2});
    const UInt128 first = ContentHash::ComputeFromBytes(Bytes{'a'}).Value ^ a.Hash().Value;
    const UInt128 second = ContentHash::ComputeFromBytes(Bytes{'b'}).Value ^ b.Hash().Value;

    const ContentHash version = ConfigArchive::ComputeVersion(std::vector{a, b});
    // An entry contributes its name's hash XOR its content hash. Before the next one is mixed in,
    // the two halves are multiplied by different factors; without that step, XOR alone would give
    // both orders the same version.
    EXPECT_EQ(version.Value, UInt128(first.High * 1797, first.Low * 7919) ^ second);
    EXPECT_NE(ConfigArchive::ComputeVersion(std::vector{b, a}), version);
    // Given no version, the constructor sorts by name before computing it, so the order of the
    // arguments does not matter.
    EXPECT_EQ(ConfigArchive(CreatedAt, {b, a}).Version(), version);
}

TEST(ConfigArchive, CompressesOnlyWhereItPays) {
    // With a limit of 10, "large" shrinks from 500 bytes, "noise" has ten bytes with no repetition
    // to exploit, and the nine of "small" fall below the limit although they are uniform.
    const ConfigArchive plain(CreatedAt, {ConfigArchiveEntry::FromBlob("large", Bytes(500, 1)),
                                          ConfigArchiveEntry::FromBlob("noise", {9, 1, 7, 3, 200, 41, 5, 99, 12, 64}),
                                          ConfigArchiveEntry::FromBlob("small", Bytes(9, 1))});
    const ConfigArchive packed =
        ConfigArchive::FromBytes(plain.CreateCompressedArchive(CompressionAlgorithm::Deflate, 10).ToBytes());

    EXPECT_EQ(packed.GetEntryByName("large").Compression(), CompressionAlgorithm::Deflate);
    EXPECT_EQ(packed.GetEntryByName("noise").Compression(), CompressionAlgorithm::None);
    EXPECT_EQ(packed.GetEntryByName("small").Compression(), CompressionAlgorithm::None);
    // Hashes cover the uncompressed content, so compressing does not change them. The schema 4
    // form is written uncompressed and differs from the plain archive in its schema number alone.
    EXPECT_EQ(packed.GetFileHashes(), plain.GetFileHashes());
    EXPECT_EQ(packed.ToVersion4Bytes(), WithInt32(plain.ToBytes(), SchemaOffset, 4));
}

TEST(ConfigArchive, RefusesForeignFiles) {
    const std::tuple<size_t, int32_t, const char*> cases[] = {
        {0, 0, "Invalid ConfigArchive file: unexpected magic"},
        {SchemaOffset, 6, "ConfigArchive version (6) is too new, latest supported is version 5"},
        {SchemaOffset, 1, "Unsupported ConfigArchive version 1, oldest supported version is 2"},
        {CompressionOffset, -1, "Unsupported compression format 4294967295"},
    };
    for (const auto& [offset, value, message] : cases) {
        EXPECT_THAT([&] { ConfigArchive::FromBytes(WithInt32(OneEntryArchive(), offset, value)); },
                    ThrowsMessage<VantSerializationException>(StrEq(message)));
    }
}

TEST(ConfigArchive, TruncationAndImpossibleSizesAreDecodingErrors) {
    const Bytes whole = OneEntryArchive();
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ConfigArchive::FromBytes(std::span(whole).first(size)), IODecodingError) << size;
    }
    for (const size_t offset : {CountOffset, LengthOffset}) {
        // The real values are 1 for the count and 2 for the length. A length of 3 reaches one byte
        // past the end; INT32_MAX must fail as a decoding error rather than in an allocation.
        for (const int32_t value : {-1, 3, INT32_MAX}) {
            EXPECT_THROW(ConfigArchive::FromBytes(WithInt32(whole, offset, value)), IODecodingError) << offset;
        }
    }
}

TEST(ConfigArchive, EntryNamesAreUniqueAndMustExist) {
    const ConfigArchiveEntry entry = ConfigArchiveEntry::FromBlob("a", {});
    EXPECT_THROW(ConfigArchive(CreatedAt, {entry, entry}), DuplicateKeyException);
    EXPECT_THAT([&] { ConfigArchive(CreatedAt, {entry}).GetEntryByName("b"); },
                ThrowsMessage<KeyNotFoundException>(StrEq("Entry 'b' not found in ConfigArchive")));
}

// As a build makes it: entries sorted by name, the version that they make, and the larger entry deflated.
ConfigArchive SmallBuiltArchive() {
    // The constructor sorts these, so the deflated payload of Items.vtc lies before the three
    // bytes of Pets.vtc, which end the file. The offsets and edits in the verifying tests depend
    // on that.
    const ConfigArchive plain(CreatedAt, {ConfigArchiveEntry::FromBlob("Pets.vtc", {1, 2, 3}),
                                          ConfigArchiveEntry::FromBlob("Items.vtc", Bytes(40, 'i'))});
    return plain.CreateCompressedArchive(CompressionAlgorithm::Deflate, 10);
}

bool HoldTheSame(const ConfigArchive& a, const ConfigArchive& b) {
    // Equal hash tables imply equal names, so the lookups in b find their entries. Creation time
    // and compression are left out of the comparison.
    if (a.Version() != b.Version() || a.GetFileHashes() != b.GetFileHashes()) return false;
    return std::ranges::all_of(a.Entries(), [&](const ConfigArchiveEntry& entry) {
        return entry.Uncompress() == b.GetEntryByName(entry.Name()).Uncompress();
    });
}

TEST(ConfigArchive, VerifyingRefusesEveryFlippedBitThatChangesWhatTheArchiveHolds) {
    constexpr size_t CreatedAtOffset = 24;
    constexpr size_t CreatedAtBits = 64;
    const ConfigArchive archive = SmallBuiltArchive();
    ASSERT_EQ(archive.GetEntryByName("Items.vtc").Compression(), CompressionAlgorithm::Deflate);
    const Bytes bytes = archive.ToBytes();
    EXPECT_NO_THROW(ConfigArchive::FromBytes(bytes).VerifyContent(archive.Version(), "built"));

    size_t refused = 0;
    std::vector<size_t> harmless;
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        Bytes flipped = bytes;
        flipped[bit / 8] ^= static_cast<uint8_t>(1 << bit % 8);
        try {
            const ConfigArchive read = ConfigArchive::FromBytes(flipped);
            read.VerifyContent(archive.Version(), "flipped");
            // No hash covers the creation time; anything else that passes must be the same content.
            const bool isCreationTime = bit / 8 >= CreatedAtOffset && bit / 8 < CreatedAtOffset + CreatedAtBits / 8;
            EXPECT_TRUE(HoldTheSame(read, archive)) << "bit " << bit;
            if (!isCreationTime) harmless.push_back(bit);
        } catch (const Exception&) {
            ++refused;
        }
    }
    // Adds up only if all 64 creation-time bits got through; one that was refused would be counted
    // twice.
    EXPECT_EQ(refused + CreatedAtBits + harmless.size(), bytes.size() * 8);
    // Otherwise only bits of the deflated stream that inflating never reads, such as its padding, may flip unseen.
    const size_t deflatedEnd = bytes.size() - archive.GetEntryByName("Pets.vtc").RawBytes().size();
    // Payloads sit at the end of the file, so both bounds are found by stepping back: 3 bytes for
    // Pets.vtc, then the deflated size of Items.vtc.
    const size_t deflatedStart = deflatedEnd - archive.GetEntryByName("Items.vtc").RawBytes().size();
    for (const size_t bit : harmless) {
        EXPECT_TRUE(bit / 8 >= deflatedStart && bit / 8 < deflatedEnd) << "bit " << bit;
    }
    EXPECT_LT(harmless.size(), 16u) << testing::PrintToString(harmless);
}

TEST(ConfigArchive, VerifyingNamesTheFileAndTheEntry) {
    const ConfigArchive archive = SmallBuiltArchive();
    const Bytes bytes = archive.ToBytes();
    Bytes otherPayload = bytes;
    otherPayload.back() ^= 1; // "Pets.vtc" comes last
    Bytes otherName = bytes;
    *std::ranges::search(otherName, std::string_view("Pets")).begin() = 'N';

    // The first edit turns the last payload byte from 3 to 2, which the entry's hash catches. The
    // second renames Pets.vtc to Nets.vtc; its content still matches, but names go into the
    // version. The third archive is intact and merely not the one asked for.
    const std::tuple<Bytes, ContentHash, std::string> cases[] = {
        {otherPayload, archive.Version(),
         "Config archive cache/a.vta: entry Pets.vtc does not hold the bytes of its hash"},
        {otherName, archive.Version(), "Config archive cache/a.vta: its entries make version"},
        {bytes, SomeVersion,
         Format("Config archive cache/a.vta says that it is version {0}, not {1}", archive.Version(), SomeVersion)},
    };
    for (const auto& [content, version, message] : cases) {
        EXPECT_THAT([&] { ConfigArchive::FromBytes(content).VerifyContent(version, "cache/a.vta"); },
                    ThrowsMessage<InvalidDataException>(testing::StartsWith(message)));
    }
}

TEST(ConfigArchiveFolder, RoundTripsAndTrustsItsIndex) {
    MemoryFileSystem files;
    const ConfigArchive archive = ConfigArchive::FromBytes(OneEntryArchive());
    archive.WriteToDirectory("/out");

    EXPECT_EQ(files.ReadAllText("/out/Index.txt"),
              "VantorArchive 0000000000000001-0000000000000002 258\na 0000000000000003-0000000000000004\n");
    EXPECT_EQ(ConfigArchive::FromDirectory("/out").ToBytes(), archive.ToBytes());

    // The hashes come from the index, so an edited file keeps its old hash when the folder is
    // read.
    files.WriteAllText("/out/a", "edited");
    EXPECT_EQ(ConfigArchive::FromDirectory("/out").GetFileHashes(), archive.GetFileHashes());
}

TEST(ConfigArchiveFolder, ReportsABadIndex) {
    MemoryFileSystem files;
    files.CreateDirectory("/in/live");
    // Messages give just the last part of the folder, live. In the last case the row holding a
    // single space is skipped, and the three-part row is the one refused.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Invalid archive live/Index.txt header prefix"},
        {"Other 0 0", "Invalid archive live/Index.txt header prefix"},
        {"VantorArchive " + SomeVersion.ToString() + " 0\n \na b c", "Invalid row in archive live/Index.txt: 'a b c'"},
    };
    for (const auto& [index, message] : cases) {
        files.WriteAllText("/in/live/Index.txt", index);
        EXPECT_THAT([] { ConfigArchive::FromDirectory("/in/live"); }, ThrowsMessage<ParseError>(StrEq(message)));
    }
}

TEST(ConfigArchiveFolder, NamesCannotLeaveTheFolder) {
    for (const std::string name : {"", ".", "..", "../secret", "/secret", "a\\b"}) {
        SCOPED_TRACE(name);
        MemoryFileSystem files;
        const ConfigArchive archive(SomeVersion, CreatedAt,
                                    {ConfigArchiveEntry::FromBlob("good", {}), ConfigArchiveEntry::FromBlob(name, {})});
        // The good entry comes first and still leaves no file behind, so names are checked before
        // anything is written.
        EXPECT_THROW(archive.WriteToDirectory("/out"), InvalidDataException);
        EXPECT_THAT(files.AllFiles(), testing::IsEmpty());

        const std::string hash = SomeVersion.ToString();
        files.CreateDirectory("/in");
        files.WriteAllText("/in/Index.txt", "VantorArchive " + hash + " 0\n" + name + " " + hash);
        EXPECT_THROW(ConfigArchive::FromDirectory("/in"), InvalidDataException);
    }
}

} // namespace
} // namespace Vantor
