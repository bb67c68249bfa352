/*
 * Stores small payloads in files whose damage can be detected, and replaces them without a moment
 * at which no complete copy exists. WrapEnvelope and TryUnwrapEnvelope must agree on the layout
 * byte for byte. TryWriteBlob works through a ".new" and an ".old" neighbour of the file, and
 * TryReadBlob relies on that order of moves when it falls back to ".old". The Try functions report
 * an Exception as false or an empty result.
 */
#include "sdk/connection/credentials/atomic_file_read_write_util.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/hashing/murmur_hash.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor::AtomicFileReadWriteUtil {
namespace {

constexpr uint32_t HeadMarker = 0x48454144; // "HEAD"
constexpr uint32_t TailMarker = 0x5441494C; // "TAIL"
constexpr uint32_t Version = 1;
// Three 4-byte numbers stand before the payload and two after it, so a change to WrapEnvelope must
// be matched in these sizes.
constexpr size_t HeaderSize = 12;
constexpr size_t TrailerSize = 8;

uint32_t Checksum(std::span<const uint8_t> payload) {
    return MurmurHash::MurmurHash2(payload, MurmurHash::ChecksumSeed);
}

std::string PreviousCopyOf(const std::string& path) {
    return path + ".old";
}

bool Succeeds(const auto& fileOperation) {
    try {
        fileOperation();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

std::vector<uint8_t> WrapEnvelope(std::span<const uint8_t> payload) {
    FlatIOBuffer buffer;
    {
        IOWriter writer(buffer);
        writer.WriteUInt32(HeadMarker);
        writer.WriteUInt32(Version);
        writer.WriteUInt32(static_cast<uint32_t>(payload.size()));
        writer.WriteBytes(payload);
        writer.WriteUInt32(Checksum(payload));
        writer.WriteUInt32(TailMarker);
    }
    return buffer.ToArray();
}

std::optional<std::vector<uint8_t>> TryUnwrapEnvelope(std::span<const uint8_t> bytes) {
    // An envelope around an empty payload is exactly 20 bytes. Anything shorter must stop here, as
    // the unsigned subtraction below would wrap around. A file of 25 bytes has a payload of 5, and
    // its header must say 5.
    if (bytes.size() < HeaderSize + TrailerSize) return std::nullopt;

    // Nothing may follow the trailer, so the file's size says where the payload is; the stated length must agree.
    const auto payload = bytes.subspan(HeaderSize, bytes.size() - HeaderSize - TrailerSize);
    IOReader header(bytes.first(HeaderSize));
    IOReader trailer(bytes.last(TrailerSize));
    // Each read advances its reader, and && runs from left to right, so the order of these
    // comparisons is the order of the fields.
    const bool isIntact = header.ReadUInt32() == HeadMarker && header.ReadUInt32() == Version &&
                          header.ReadUInt32() == payload.size() && trailer.ReadUInt32() == Checksum(payload) &&
                          trailer.ReadUInt32() == TailMarker;
    if (!isIntact) return std::nullopt;
    return std::vector(payload.begin(), payload.end());
}

bool TryWriteEnvelope(const std::string& path, std::span<const uint8_t> payload) {
    return Succeeds([&] { FileSystem::Current().WriteAllBytes(path, WrapEnvelope(payload), FileAccess::OwnerOnly); });
}

std::optional<std::vector<uint8_t>> TryReadEnvelopeFromFile(const std::string& path) {
    try {
        return TryUnwrapEnvelope(FileSystem::Current().ReadAllBytes(path));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool TryWriteBlob(const std::string& path, std::span<const uint8_t> payload) {
    FileSystem& files = FileSystem::Current();
    const std::string incoming = path + ".new";
    const std::string previous = PreviousCopyOf(path);
    // Until this succeeds the existing file is untouched, so a failed write costs nothing but the
    // new payload.
    if (!TryWriteEnvelope(incoming, payload)) return false;

    const bool isInPlace = Succeeds([&] {
        // If work stops between the two moves, nothing stands at `path`, and the last payload is
        // found under ".old".
        if (files.FileExists(path)) files.Move(path, previous);
        files.Move(incoming, path);
    });
    if (!isInPlace) return false;

    // A copy that stays behind is harmless: the file itself is read first.
    Succeeds([&] { files.Delete(previous); });
    return true;
}

std::optional<std::vector<uint8_t>> TryReadBlob(const std::string& path) {
    // The fallback serves a damaged file as well as a missing one, since both give an empty
    // result.
    if (auto payload = TryReadEnvelopeFromFile(path)) return payload;
    return TryReadEnvelopeFromFile(PreviousCopyOf(path));
}

void DeleteBlob(const std::string& path) {
    FileSystem::Current().Delete(path);
    // The old copy has to go too, or TryReadBlob would bring the deleted payload back.
    FileSystem::Current().Delete(PreviousCopyOf(path));
}

bool TryDeleteBlob(const std::string& path) {
    return Succeeds([&] { DeleteBlob(path); });
}

} // namespace Vantor::AtomicFileReadWriteUtil
