/*
 * Builds, looks up, recompresses and verifies an archive of named entries. Each entry carries the
 * hash of its uncompressed bytes, and the archive's version is folded from the names and hashes in
 * entry order. Compression and creation time therefore play no part in the version, while the
 * order of the entries does. New archives are sorted by name before the version is computed;
 * archives made with a given version keep their order, and VerifyContent tells whether version and
 * entries agree.
 */
#include "sdk/config/archive/config_archive.h"

#include <algorithm>

#include "sdk/core/bytes.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/collation.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/compression/compress_util.h"

namespace Vantor {
namespace {

std::vector<ConfigArchiveEntry> SortedByName(std::vector<ConfigArchiveEntry> entries) {
    // The version depends on this order, so another comparison would change the version of the
    // same entries. Names that compare as equal keep the order in which they were given.
    std::ranges::stable_sort(entries, LinguisticLess(), &ConfigArchiveEntry::Name);
    return entries;
}

// Unpacks first, so an entry that is already deflated can be stored plain again. The deflated form
// is kept only if it is strictly smaller: 100 bytes that deflate to 100 stay plain. The hash
// carries over because it covers the uncompressed bytes.
ConfigArchiveEntry Recompress(const ConfigArchiveEntry& entry, CompressionAlgorithm algorithm, size_t minimumSize) {
    std::vector<uint8_t> bytes = entry.Uncompress();
    if (algorithm == CompressionAlgorithm::Deflate && bytes.size() >= minimumSize) {
        std::vector<uint8_t> deflated = CompressUtil::DeflateCompress(bytes);
        if (deflated.size() < bytes.size()) return {entry.Name(), entry.Hash(), algorithm, std::move(deflated)};
    }
    return {entry.Name(), entry.Hash(), CompressionAlgorithm::None, std::move(bytes)};
}

} // namespace

// The hash is taken as given and not compared with the bytes. The bytes are held as shared and
// const, so copies of an entry can use one buffer.
ConfigArchiveEntry::ConfigArchiveEntry(std::string name, ContentHash hash, CompressionAlgorithm compression,
                                       std::vector<uint8_t> rawBytes)
    : _name(std::move(name)),
      _hash(hash),
      _compression(compression),
      _rawBytes(std::make_shared<const std::vector<uint8_t>>(std::move(rawBytes))) {}

ConfigArchiveEntry ConfigArchiveEntry::FromBlob(std::string name, std::vector<uint8_t> bytes) {
    // Must be computed before the bytes are moved into the entry.
    const ContentHash hash = ContentHash::ComputeFromBytes(bytes);
    return {std::move(name), hash, CompressionAlgorithm::None, std::move(bytes)};
}

std::vector<uint8_t> ConfigArchiveEntry::Uncompress() const {
    switch (_compression) {
        case CompressionAlgorithm::None: return RawBytes();
        case CompressionAlgorithm::Deflate: return CompressUtil::DeflateDecompress(RawBytes());
    }
    // Reached only by a value that is neither of the two cases.
    throw InvalidOperationException("unsupported compression mode");
}

// Avoids the copy that Uncompress makes of a plain entry: the caller gets the entry's own buffer,
// which stays alive even after the entry is gone. A deflated entry is unpacked anew at each call.
std::shared_ptr<const std::vector<uint8_t>> ConfigArchiveEntry::ShareUncompressed() const {
    if (_compression == CompressionAlgorithm::None) return _rawBytes;
    return std::make_shared<const std::vector<uint8_t>>(Uncompress());
}

std::string ConfigArchiveEntry::ToString() const {
    return Format("{0}#{1}", _name, _hash);
}

ConfigArchive::ConfigArchive(ContentHash version, VantTime createdAt, std::vector<ConfigArchiveEntry> entries)
    : _version(version), _createdAt(createdAt), _entries(std::move(entries)) {
    // The index maps names to positions, so `_entries` must not be reordered or shortened
    // afterwards.
    for (size_t index = 0; index < _entries.size(); ++index) {
        const std::string& name = _entries[index].Name();
        if (!_indexByName.AddIfAbsent(name, index)) {
            throw DuplicateKeyException(Format("ConfigArchive has several entries named '{0}'", name));
        }
    }
}

ConfigArchive::ConfigArchive(VantTime createdAt, std::vector<ConfigArchiveEntry> entries)
    : ConfigArchive(ContentHash(), createdAt, SortedByName(std::move(entries))) {
    // Uses `_entries`, because the parameter has been moved from and only the member is sorted.
    _version = ComputeVersion(_entries);
}

const ConfigArchiveEntry& ConfigArchive::GetEntryByName(std::string_view name) const {
    const size_t* index = _indexByName.TryGetValue(name);
    if (!index) throw KeyNotFoundException(Format("Entry '{0}' not found in ConfigArchive", name));
    return _entries[*index];
}

OrderedDictionary<std::string, ContentHash> ConfigArchive::GetFileHashes() const {
    OrderedDictionary<std::string, ContentHash> hashes;
    for (const ConfigArchiveEntry& entry : _entries) hashes.Add(entry.Name(), entry.Hash());
    return hashes;
}

void ConfigArchive::VerifyContent(ContentHash version, std::string_view source) const {
    for (const ConfigArchiveEntry& entry : _entries) {
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        // Any failure to unpack becomes an InvalidDataException that names the source and the
        // entry, so damaged data surfaces as one type of exception.
        try {
            bytes = entry.ShareUncompressed();
        } catch (const std::exception& error) {
            throw InvalidDataException(Format("Config archive {0}: entry {1} cannot be uncompressed: {2}", source,
                                              entry.Name(), error.what()));
        }
        if (ContentHash::ComputeFromBytes(*bytes) != entry.Hash()) {
            throw InvalidDataException(Format("Config archive {0}: entry {1} does not hold the bytes of its hash {2}",
                                              source, entry.Name(), entry.Hash()));
        }
    }

    // The names are covered only by the version, so a renamed entry shows here.
    if (_version != version) {
        throw InvalidDataException(
            Format("Config archive {0} says that it is version {1}, not {2}", source, _version, version));
    }
    // The stated version alone proves nothing about the entries, so it is also computed from them,
    // in their stored order. The loop above has tied each hash to its bytes, which lets this check
    // cover the contents too.
    if (const ContentHash made = ComputeVersion(_entries); made != version) {
        throw InvalidDataException(
            Format("Config archive {0}: its entries make version {1}, not {2}", source, made, version));
    }
}

ConfigArchive ConfigArchive::CreateCompressedArchive(CompressionAlgorithm algorithm, size_t minimumSize) const {
    std::vector<ConfigArchiveEntry> entries;
    for (const ConfigArchiveEntry& entry : _entries) entries.push_back(Recompress(entry, algorithm, minimumSize));
    // Keeps the version and the order as they are: names and hashes do not change, so computing
    // the version again would give the same result.
    return {_version, _createdAt, std::move(entries)};
}

ContentHash ConfigArchive::ComputeVersion(std::span<const ConfigArchiveEntry> entries) {
    constexpr uint64_t HighFactor = 1797;
    constexpr uint64_t LowFactor = 7919;

    // The halves are multiplied apart, with no carry between them; published versions rely on it.
    UInt128 hash;
    for (const ConfigArchiveEntry& entry : entries) {
        // Multiplying before each XOR makes the position count: the first entry gives just its
        // name hash XOR its content hash, and that value is multiplied once more for every entry
        // that follows. Without entries the result is the hash's initial value.
        hash = UInt128(hash.High * HighFactor, hash.Low * LowFactor) ^
               ContentHash::ComputeFromBytes(AsBytes(entry.Name())).Value ^ entry.Hash().Value;
    }
    return ContentHash(hash);
}

} // namespace Vantor
