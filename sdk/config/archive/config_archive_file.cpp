// The binary form of an archive: a header, the headers of all entries, then their payloads back to back.

#include "sdk/config/archive/config_archive.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/serialization_exceptions.h"

namespace Vantor {
namespace {

// Files below this schema are refused by ReadSchemaVersion. The three numbers after it name the
// first schema that holds a field: 3 adds the creation time, 4 the version hash, 5 a compression
// that is heeded.
constexpr int32_t OldestSchema = 2;
constexpr int32_t SchemaWithCreationTime = 3;
constexpr int32_t SchemaWithVersionHash = 4;
constexpr int32_t SchemaWithCompression = 5;

constexpr int32_t InitialBufferSize = 128;
// An empty name, the hash, the compression and the payload length.
constexpr int32_t SmallestEntryHeader = 1 + 16 + 4 + 4;

// What stands in the file ahead of the payloads. The headers of all entries come first, so they
// are held here until the payloads have been reached.
struct EntryHeader {
    std::string Name;
    ContentHash Hash;
    CompressionAlgorithm Compression = CompressionAlgorithm::None;
    int32_t PayloadLength = 0;
};

// Sizes come from outside, so they are held against what is left before anything is allocated for them.
size_t CheckedCount(const IOReader& reader, int32_t count, int32_t bytesEach) {
    // Dividing what is left, where multiplying the count could overflow, keeps the test exact.
    // With 100 bytes left and 25 bytes each, a count of 4 passes and 5 throws. A negative count
    // has to fail here, since the cast below would turn it into a huge size.
    if (count < 0 || count > reader.Remaining() / bytesEach) {
        throw IODecodingError("ReadAll(): reading past end-of-buffer");
    }
    return static_cast<size_t>(count);
}

int32_t ReadSchemaVersion(IOReader& reader) {
    if (reader.ReadUInt32() != ConfigArchive::FileHeaderMagic) {
        throw VantSerializationException("Invalid ConfigArchive file: unexpected magic");
    }

    const int32_t schema = reader.ReadInt32();
    if (schema > ConfigArchive::FileSchemaVersion) {
        throw VantSerializationException(
            Format("ConfigArchive version ({0}) is too new, latest supported is version {1}", schema,
                   ConfigArchive::FileSchemaVersion));
    }
    // Zero and negative numbers end up here too.
    if (schema < OldestSchema) {
        throw VantSerializationException(
            Format("Unsupported ConfigArchive version {0}, oldest supported version is {1}", schema, OldestSchema));
    }
    return schema;
}

EntryHeader ReadEntryHeader(IOReader& reader, int32_t schema) {
    std::optional<std::string> name = reader.ReadString(ConfigArchive::MaxEntryNameLength);
    if (!name) throw IODecodingError("Invalid ConfigArchive file: an entry has no name");

    EntryHeader header{std::move(*name), ContentHash(reader.ReadUInt128())};
    const uint32_t compression = reader.ReadUInt32();
    header.PayloadLength = reader.ReadInt32();
    // The compression field is read in all supported schemas, because skipping it would put the
    // reader out of step. Before schema 5 its value is ignored and the entry counts as
    // uncompressed.
    if (schema < SchemaWithCompression) return header;

    // Checked before the cast, so that no number from a file becomes an enum value past Deflate.
    if (compression > static_cast<uint32_t>(CompressionAlgorithm::Deflate)) {
        throw VantSerializationException(Format("Unsupported compression format {0}", compression));
    }
    header.Compression = static_cast<CompressionAlgorithm>(compression);
    return header;
}

// Works in two passes, following the layout: first all headers, then the payloads in the same
// order.
std::vector<ConfigArchiveEntry> ReadEntries(IOReader& reader, int32_t schema) {
    const int32_t count = reader.ReadInt32();
    std::vector<EntryHeader> headers(CheckedCount(reader, count, SmallestEntryHeader));
    for (EntryHeader& header : headers) header = ReadEntryHeader(reader, schema);

    std::vector<ConfigArchiveEntry> entries;
    for (EntryHeader& header : headers) {
        // Measured against what is left after the payloads before it. With 40 bytes left and
        // lengths of 30 and 20, the first passes and leaves 10, and the second throws.
        std::vector<uint8_t> payload(CheckedCount(reader, header.PayloadLength, 1));
        reader.ReadBytes(payload);
        entries.emplace_back(std::move(header.Name), header.Hash, header.Compression, std::move(payload));
    }
    return entries;
}

// The schema changes just the number in the header, not the fields that follow. A caller that asks
// for one without compression must therefore pass an archive whose entries are uncompressed.
std::vector<uint8_t> Write(const ConfigArchive& archive, int32_t schema) {
    FlatIOBuffer buffer(InitialBufferSize);
    IOWriter writer(buffer);
    writer.WriteUInt32(ConfigArchive::FileHeaderMagic);
    writer.WriteInt32(schema);
    writer.WriteUInt128(archive.Version().Value);
    writer.WriteInt64(archive.CreatedAt().MillisecondsSinceEpoch);
    writer.WriteInt32(static_cast<int32_t>(archive.Entries().size()));
    for (const ConfigArchiveEntry& entry : archive.Entries()) {
        writer.WriteString(entry.Name());
        writer.WriteUInt128(entry.Hash().Value);
        writer.WriteUInt32(static_cast<uint32_t>(entry.Compression()));
        writer.WriteInt32(static_cast<int32_t>(entry.RawBytes().size()));
    }
    // Must keep the order of the loop above, as a payload has no name of its own and is matched to
    // its header by position.
    for (const ConfigArchiveEntry& entry : archive.Entries()) writer.WriteBytes(entry.RawBytes());
    writer.Dispose();
    return buffer.ToArray();
}

} // namespace

ConfigArchive ConfigArchive::FromBytes(std::span<const uint8_t> bytes) {
    IOReader reader(bytes);
    const int32_t schema = ReadSchemaVersion(reader);
    // The version stands before the creation time in the file, so these two reads must not change
    // places. An older schema lacks the field, and then nothing may be read for it. A schema 2
    // file gets the epoch itself as its creation time.
    const ContentHash version = schema >= SchemaWithVersionHash ? ContentHash(reader.ReadUInt128()) : ContentHash();
    const auto createdAt =
        VantTime::FromMillisecondsSinceEpoch(schema >= SchemaWithCreationTime ? reader.ReadInt64() : 0);
    std::vector<ConfigArchiveEntry> entries = ReadEntries(reader, schema);

    // Schemas 2 and 3 store no version, so this constructor sorts the entries and derives one. For
    // schemas 4 and 5 the stored version and the file's order are kept as they are, which matters
    // because a version depends on the order.
    if (schema < SchemaWithVersionHash) return {createdAt, std::move(entries)};
    return {version, createdAt, std::move(entries)};
}

ConfigArchive ConfigArchive::FromFile(const std::string& path) {
    // The bytes are a temporary that lives until FromBytes has returned. That is enough, since
    // ReadEntries copies the payloads into vectors of their own.
    return FromBytes(FileSystem::Current().ReadAllBytes(path));
}

std::vector<uint8_t> ConfigArchive::ToBytes() const {
    return Write(*this, FileSchemaVersion);
}

std::vector<uint8_t> ConfigArchive::ToVersion4Bytes() const {
    // A reader of schema 4 takes payloads as plain bytes, as ReadEntryHeader does, so the entries
    // are brought to no compression first. The minimum size of 0 leaves no entry out.
    return Write(CreateCompressedArchive(CompressionAlgorithm::None, 0), SchemaWithVersionHash);
}

void ConfigArchive::WriteToFile(const std::string& path) const {
    FileSystem::Current().WriteAllBytes(path, ToBytes());
}

} // namespace Vantor
