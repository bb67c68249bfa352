#include "sdk/connection/offline/offline_state_file.h"

#include "sdk/core/async/executor.h"
#include "sdk/core/files/file_system.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

std::vector<uint8_t> Serialize(const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    return VantSerialization::SerializeTagged(state, VantSerializationFlags::Persisted, logicVersion);
}

std::string PreviousCopyOf(const std::string& path) {
    return path + ".old";
}

std::string IncomingCopyOf(const std::string& path) {
    return path + ".new";
}

std::string UnusedPathBeside(const std::string& path) {
    FileSystem& files = FileSystem::Current();
    for (int number = 1;; ++number) {
        std::string candidate = Format("{0}.unreadable-{1}", path, number);
        if (!files.FileExists(candidate) && !files.DirectoryExists(candidate)) return candidate;
    }
}

} // namespace

VANT_CLASS(DefaultPersistedOfflineState, "Vantor.Engine",
    Member(1, PersistedAt),
    Member(2, PlayerSchemaVersion),
    Member(3, PlayerModel));

std::vector<std::string> OfflineStateFile::Copies() const {
    return {_path, PreviousCopyOf(_path)};
}

std::optional<DefaultPersistedOfflineState> OfflineStateFile::Read(const std::string& copy,
                                                                   int32_t logicVersion) const {
    FileSystem& files = FileSystem::Current();
    if (files.DirectoryExists(copy)) throw InvalidDataException("A folder is in its place");

    // Only a missing file is no save: one that may not be read is there all the same.
    std::vector<uint8_t> bytes;
    try {
        bytes = files.ReadAllBytes(copy);
    } catch (const FileNotFoundException&) {
        return std::nullopt;
    } catch (const IOException& error) {
        throw StoredPlayerRefusedException(error.what());
    }
    auto state = VantSerialization::DeserializeTagged<Nullable<DefaultPersistedOfflineState>>(
        bytes, VantSerializationFlags::Persisted, nullptr, logicVersion);
    if (!state || state->PlayerModel.IsEmpty()) throw InvalidDataException("The file holds no player");
    return std::move(*state);
}

void OfflineStateFile::SetAside(const std::string& copy, const std::string& reason) {
    const std::lock_guard lock(_writeMutex);
    _toSetAside.emplace(copy, PendingSetAside{reason});
    TrySetAsidePending();
}

void OfflineStateFile::Write(const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    WriteBytes(++_lastRequested, Serialize(state, logicVersion));
}

void OfflineStateFile::WriteOn(Executor& workers, const DefaultPersistedOfflineState& state, int32_t logicVersion) {
    workers.Post([self = shared_from_this(), number = ++_lastRequested, bytes = Serialize(state, logicVersion)] {
        self->WriteBytes(number, bytes);
    });
}

void OfflineStateFile::WriteBytes(uint64_t sequenceNumber, const std::vector<uint8_t>& bytes) {
    const std::lock_guard lock(_writeMutex);
    if (sequenceNumber < _lastAttempted) return Ended(sequenceNumber);
    _lastAttempted = sequenceNumber;

    const int failures = _consecutiveFailures.load();
    try {
        if (TrySetAsidePending()) {
            Replace(bytes);
            if (failures > 0) _log.Info("Stored the player again, after {NumFailures} failed attempts", failures);
            _consecutiveFailures = 0;
            return Ended(sequenceNumber);
        }
    } catch (const std::exception& error) {
        // A disk that stays full would fill the log too.
        if (failures == 0) {
            _log.Error("Failed to store the player in {FilePath}: {Error}", _path, DescribeException(error));
        } else {
            _log.Debug("Failed again to store the player in {FilePath}: {Error}", _path, DescribeException(error));
        }
    }
    _consecutiveFailures = failures + 1;
    Ended(sequenceNumber);
}

void OfflineStateFile::Replace(const std::vector<uint8_t>& bytes) {
    FileSystem& files = FileSystem::Current();
    const std::string incoming = IncomingCopyOf(_path);
    for (const std::string& copy : {incoming, _path, PreviousCopyOf(_path)}) MoveAsideFolderAt(copy);
    files.WriteAllBytes(incoming, bytes);
    // Not deleted afterwards: it is the last good state, should the current file become unreadable.
    if (files.FileExists(_path)) files.Move(_path, PreviousCopyOf(_path));
    files.Move(incoming, _path);
}

void OfflineStateFile::MoveAsideFolderAt(const std::string& path) {
    FileSystem& files = FileSystem::Current();
    if (!files.DirectoryExists(path)) return;
    const std::string aside = UnusedPathBeside(path);
    files.Move(path, aside);
    _log.Warning("A folder was in the place of the stored player at {FilePath}, and was moved to {AsidePath}", path,
                 aside);
}

bool OfflineStateFile::TrySetAsidePending() {
    for (auto pending = _toSetAside.begin(); pending != _toSetAside.end();) {
        auto& [copy, setAside] = *pending;
        try {
            const std::string aside = UnusedPathBeside(copy);
            FileSystem::Current().Move(copy, aside);
            _log.Warning("The stored player in {FilePath} cannot be used ({Reason}) and was moved to {AsidePath}", copy,
                         setAside.Reason, aside);
        } catch (const FileNotFoundException&) {
            // Somebody has taken it away already.
        } catch (const std::exception& error) {
            if (!std::exchange(setAside.HasFailed, true)) {
                _log.Error(
                    "The stored player in {FilePath} can be neither used ({Reason}) nor moved aside ({Error}), "
                    "so nothing is stored until it can be moved",
                    copy, setAside.Reason, DescribeException(error));
            }
            return false;
        }
        pending = _toSetAside.erase(pending);
    }
    return true;
}

void OfflineStateFile::Ended(uint64_t sequenceNumber) {
    if (sequenceNumber > _lastEnded.load()) _lastEnded = sequenceNumber;
}

} // namespace Vantor
