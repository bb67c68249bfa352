// A config as it is stored and delivered: a flat list of named binary entries, and a hash that names the whole.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/compression/compression_algorithm.h"

namespace Vantor {

/// Immutable; copies share the payload.
class ConfigArchiveEntry {
public:
    ConfigArchiveEntry(std::string name, ContentHash hash, CompressionAlgorithm compression,
                       std::vector<uint8_t> rawBytes);
    /// An uncompressed entry with the hash of its bytes.
    static ConfigArchiveEntry FromBlob(std::string name, std::vector<uint8_t> bytes);

    const std::string& Name() const { return _name; }
    /// Always of the uncompressed bytes.
    ContentHash Hash() const { return _hash; }
    CompressionAlgorithm Compression() const { return _compression; }
    const std::vector<uint8_t>& RawBytes() const { return *_rawBytes; }
    /// Inflates anew on every call.
    std::vector<uint8_t> Uncompress() const;
    /// The same bytes, without a copy when the entry is stored uncompressed.
    std::shared_ptr<const std::vector<uint8_t>> ShareUncompressed() const;

    std::string ToString() const;

private:
    std::string _name;
    ContentHash _hash;
    CompressionAlgorithm _compression;
    std::shared_ptr<const std::vector<uint8_t>> _rawBytes;
};

/// Immutable, and cheap to copy. Reading trusts the hashes that a file holds; `VerifyContent` checks them.
class ConfigArchive {
public:
    static constexpr uint32_t FileHeaderMagic = 'V' << 24 | 'C' << 16 | 'A' << 8 | '!';
    static constexpr int32_t FileSchemaVersion = 5;
    static constexpr int32_t MaxEntryNameLength = 1024;
    static constexpr std::string_view IndexFileHeaderMagic = "VantorArchive";

    /// Keeps the entries' order. Their names must differ.
    ConfigArchive(ContentHash version, VantTime createdAt, std::vector<ConfigArchiveEntry> entries);
    /// Sorts the entries by name and derives the version from them.
    ConfigArchive(VantTime createdAt, std::vector<ConfigArchiveEntry> entries);

    /// Reads schema versions 2 to 5.
    static ConfigArchive FromBytes(std::span<const uint8_t> bytes);
    static ConfigArchive FromFile(const std::string& path);
    std::vector<uint8_t> ToBytes() const;
    /// For readers that know no compression.
    std::vector<uint8_t> ToVersion4Bytes() const;
    void WriteToFile(const std::string& path) const;

    /// The folder form: a file for each entry, listed in "Index.txt".
    static ConfigArchive FromDirectory(const std::string& directory);
    void WriteToDirectory(const std::string& directory) const;

    struct DirectoryIndex {
        ContentHash Version;
        VantTime CreatedAt;
        std::vector<std::pair<std::string, ContentHash>> Entries;
    };
    /// Reads none of the entries' files.
    static DirectoryIndex ReadDirectoryIndex(const std::string& directory);

    ContentHash Version() const { return _version; }
    VantTime CreatedAt() const { return _createdAt; }
    const std::vector<ConfigArchiveEntry>& Entries() const { return _entries; }
    bool ContainsEntryWithName(std::string_view name) const { return _indexByName.ContainsKey(name); }
    const ConfigArchiveEntry& GetEntryByName(std::string_view name) const;
    OrderedDictionary<std::string, ContentHash> GetFileHashes() const;
    auto GetHashCode() const { return HashOfKey(_version); }

    /// Throws an `InvalidDataException` unless this is the very archive named `version`: each entry must hold the bytes
    /// of its hash, and both the stored version and the one that the entries make must be `version`. The message names
    /// `source`, the file or blob that was read, and the faulty entry.
    void VerifyContent(ContentHash version, std::string_view source) const;

    /// The same archive, with each entry of at least `minimumSize` bytes compressed if that makes it shorter.
    ConfigArchive CreateCompressedArchive(CompressionAlgorithm algorithm, size_t minimumSize) const;

    /// Depends on the order of the entries.
    static ContentHash ComputeVersion(std::span<const ConfigArchiveEntry> entries);

private:
    ContentHash _version;
    VantTime _createdAt;
    std::vector<ConfigArchiveEntry> _entries;
    OrderedDictionary<std::string, size_t> _indexByName;
};

} // namespace Vantor
