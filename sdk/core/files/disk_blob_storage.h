// Blobs as files below one folder. A name may lead into sub-folders but never out of the folder. All work is done
// inside the call, so the tasks have always ended.
#pragma once

#include "sdk/core/files/blob_storage.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/ids/content_hash.h"

namespace Vantor {

class DiskBlobStorage final : public IBlobStorage {
public:
    /// Creates the folder if it is missing.
    explicit DiskBlobStorage(std::string dirName, FileSystem& fileSystem = FileSystem::Current());

    Task<std::optional<std::vector<uint8_t>>> GetAsync(const std::string& fileName) override;
    /// A reader never sees half a blob.
    Task<bool> PutAsync(const std::string& fileName, std::span<const uint8_t> bytes,
                        const BlobStoragePutHints& hints = {}) override;
    Task<> DeleteAsync(const std::string& fileName) override;

    /// The bare names of the files directly in a sub-folder, or in the folder itself for an empty name.
    std::vector<std::string> GetFilesSync(const std::string& subFolder = "");

    /// The version named by the file "current.hash".
    Task<ContentHash> GetCurrentHashAsync();

private:
    std::string PathOf(const std::string& name) const;

    std::string _dirName;
    FileSystem& _fileSystem;
};

} // namespace Vantor
