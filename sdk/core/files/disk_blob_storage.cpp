#include "sdk/core/files/disk_blob_storage.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/debug_log.h"

namespace Vantor {

DiskBlobStorage::DiskBlobStorage(std::string dirName, FileSystem& fileSystem)
    : _dirName(std::move(dirName)), _fileSystem(fileSystem) {
    _fileSystem.CreateDirectory(_dirName);
}

Task<std::optional<std::vector<uint8_t>>> DiskBlobStorage::GetAsync(const std::string& fileName) {
    try {
        co_return _fileSystem.ReadAllBytes(PathOf(fileName));
    } catch (const std::exception& error) {
        DebugLog::Info("DiskBlobStorage.GetAsync({FileName}): read failed: {Exception}", fileName, error);
        co_return std::nullopt;
    }
}

Task<bool> DiskBlobStorage::PutAsync(const std::string& fileName, std::span<const uint8_t> bytes,
                                     const BlobStoragePutHints&) {
    const std::string path = PathOf(fileName);
    _fileSystem.CreateDirectory(DirectoryOf(path));
    _fileSystem.ReplaceAtomically(path, bytes);
    co_return true;
}

Task<> DiskBlobStorage::DeleteAsync(const std::string& fileName) {
    co_return _fileSystem.Delete(PathOf(fileName));
}

std::vector<std::string> DiskBlobStorage::GetFilesSync(const std::string& subFolder) {
    return _fileSystem.ListFiles(subFolder.empty() ? _dirName : PathOf(subFolder));
}

Task<ContentHash> DiskBlobStorage::GetCurrentHashAsync() {
    const std::string path = PathOf("current.hash");
    if (!_fileSystem.FileExists(path)) {
        throw FileNotFoundException("FileBlobRepository (" + _dirName + ") has no latest entry!");
    }
    co_return ContentHash::ParseString(_fileSystem.ReadAllText(path));
}

std::string DiskBlobStorage::PathOf(const std::string& name) const {
    if (!IsContainedPath(name)) throw ArgumentException("Blob name '" + name + "' does not lie inside the storage");
    return JoinPath(_dirName, name);
}

} // namespace Vantor
