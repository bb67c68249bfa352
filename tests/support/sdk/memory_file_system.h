// A file system in memory whose operations can be made to fail, or to stop halfway as a crash would.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "sdk/core/files/file_system.h"

namespace Vantor {

enum class FileFault {
    /// The operation throws and changes nothing.
    Fail,
    /// A write stores half of its bytes and throws; any other operation just fails.
    Tear,
    /// As `Tear`, and every later operation fails too, until `Heal`: the process is as good as dead.
    Crash,
};

/// Is `FileSystem::Current()` for as long as it lives.
class MemoryFileSystem final : public FileSystem {
public:
    /// Strikes the n-th operation from now, counting from 0. Asking whether something exists is not counted.
    void InjectFault(int n, FileFault fault = FileFault::Fail);
    /// False once `n` lies beyond the last operation, which is where a loop over every n stops.
    bool HasFaultStruck() const;
    void Heal();

    FileAccess AccessOf(const std::string& path) const;
    std::vector<std::string> AllFiles() const;

    std::vector<uint8_t> ReadAllBytes(const std::string& path) override;
    void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes,
                       FileAccess access = FileAccess::Default) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& directory) override;
    std::vector<std::string> ListDirectories(const std::string& directory) override;

private:
    struct File {
        std::vector<uint8_t> Bytes;
        FileAccess Access = FileAccess::Default;
    };

    /// Counts an operation and says what is to happen to it.
    std::optional<FileFault> NextFault();
    void FailIfStruck(const std::string& path);
    void RequireDirectoryOf(const std::string& path) const;

    mutable std::mutex _mutex;
    std::map<std::string, File> _files;
    std::set<std::string> _directories{"", "/"};
    std::optional<int> _operationsUntilFault;
    FileFault _fault = FileFault::Fail;
    bool _hasFaultStruck = false;
    Scope _scope{*this};
};

} // namespace Vantor
