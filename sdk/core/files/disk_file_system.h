// The real file system. Writes and renames are synced, so that what has been stored survives a power cut.
#pragma once

#include "sdk/core/files/file_system.h"

namespace Vantor {

class DiskFileSystem final : public FileSystem {
public:
    std::unique_ptr<FileHandle> Open(const std::string& path, FileMode mode,
                                     FileAccess access = FileAccess::Default) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& directory) override;
    std::vector<std::string> ListDirectories(const std::string& directory) override;
};

} // namespace Vantor
