#include "sdk/connection/offline/offline_state_file.h"

#include "sdk/core/async/executor.h"
#include "sdk/core/files/file_system.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

std::vector<uint8_t> Serialize(const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    return VantSerialization::SerializeTagged(state, VantSerializationFlags::Persisted, logicVersion);
}

std::string UnusedPathBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string candidate = Format("{0}.unreadable-{1}", path, number);
        if (!FileSystem::Current().FileExists(candidate)) return candidate;
    }
}

} // namespace

VANT_CLASS(DefaultPersistedOfflineState, "Vantor.Engine",
    Member(1, PersistedAt),
    Member(2, PlayerSchemaVersion),
    Member(3, PlayerModel));

std::optional<DefaultPersistedOfflineState> OfflineStateFile::Read(int32_t logicVersion) const {
    FileSystem& files = FileSystem::Current();
    if (!files.FileExists(_path)) return std::nullopt;

    auto state = VantSerialization::DeserializeTagged<Nullable<DefaultPersistedOfflineState>>(
        files.ReadAllBytes(_path), VantSerializationFlags::Persisted, nullptr, logicVersion);
    if (!state || state->PlayerModel.IsEmpty()) throw InvalidDataException("The file holds no player");
    return std::move(*state);
}

void OfflineStateFile::MoveAside(const std::exception& reason) {
    try {
        const std::string aside = UnusedPathBeside(_path);
        FileSystem::Current().Move(_path, aside);
        _log.Warning("The stored player cannot be read and was moved to {FilePath}: {Error}", aside,
                     DescribeException(reason));
    } catch (const std::exception& error) {
        _mustBePreserved = true;
        _log.Error(
            "The stored player in {FilePath} can be neither read ({Reason}) nor moved ({Error}), so this "
            "session will not be stored",
            _path, DescribeException(reason), DescribeException(error));
    }
}

void OfflineStateFile::Write(const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    if (!_mustBePreserved) WriteBytes(++_lastRequested, Serialize(state, logicVersion));
}

void OfflineStateFile::WriteOn(Executor& workers, const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    if (_mustBePreserved) return;
    workers.Post([self = shared_from_this(), number = ++_lastRequested, bytes = Serialize(state, logicVersion)] {
        self->WriteBytes(number, bytes);
    });
}

void OfflineStateFile::WriteBytes(uint64_t sequenceNumber, const std::vector<uint8_t>& bytes) {
    const std::lock_guard lock(_writeMutex);
    if (sequenceNumber < _lastAttempted) return;
    _lastAttempted = sequenceNumber;

    try {
        FileSystem::Current().ReplaceAtomically(_path, bytes);
    } catch (const std::exception& error) {
        _log.Error("Failed to store the player in {FilePath}: {Error}", _path, DescribeException(error));
    }
}

} // namespace Vantor
