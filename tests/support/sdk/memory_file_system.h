// A file system in memory whose operations can be made to fail, or to stop halfway as a crash would.
#pragma once

#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "sdk/core/files/file_system.h"

namespace Vantor {

enum class FileFault {
    /// The operation throws and changes nothing.
    Fail,
    /// A write stores half of its bytes and throws, a sync leaves half of the file; any other operation just fails.
    Tear,
    /// As `Tear`, and every later operation fails too, until `Heal`: the process is as good as dead.
    Crash,
};

/// Is `FileSystem::Current()` for as long as it lives. As on a disk, a folder cannot be opened as a file nor replaced
/// by one, and moves with what it holds.
class MemoryFileSystem final : public FileSystem {
public:
    struct File {
        std::vector<uint8_t> Bytes;
        FileAccess Access = FileAccess::Default;
    };
    /// Everything that is stored, as a crash would leave it.
    struct Image {
        std::map<std::string, File> Files;
        std::set<std::string> Directories;
    };

    /// Strikes the n-th operation from now, counting from 0, with the error that the disk would give. Each open, read,
    /// write, sync, move, delete and listing is one operation; asking whether something exists is not.
    void InjectFault(int n, FileFault fault = FileFault::Fail, std::errc error = std::errc::io_error);
    /// False once `n` lies beyond the last operation, which is where a loop over every n stops.
    bool HasFaultStruck() const;
    /// Such as "sync /data/file.new", or empty.
    std::string StruckOperation() const;
    /// Until `Heal`, only operations on paths that begin with the prefix are counted and struck.
    void CountOnlyUnder(std::string prefix);
    /// The next opens of the file for reading fail, until `Heal`.
    void MakeUnreadable(const std::string& path, int numOpens = std::numeric_limits<int>::max());
    /// The next opens for reading fail, whatever the file, until `Heal`; only those that `CountOnlyUnder` counts.
    void RefuseReads(int numOpens = std::numeric_limits<int>::max());
    void Heal();

    FileAccess AccessOf(const std::string& path) const;
    std::vector<std::string> AllFiles() const;
    Image TakeImage() const;
    /// As the disk is after a crash that left it as `image`.
    void Restore(Image image);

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

private:
    class Handle;

    /// Counts an operation and says what is to happen to it.
    std::optional<FileFault> NextFault(std::string_view operation, const std::string& path);
    void FailIfStruck(std::string_view operation, const std::string& path);
    [[noreturn]] void ThrowInjected(const std::string& path) const;
    void RequireDirectoryOf(const std::string& path) const;

    mutable std::mutex _mutex;
    std::map<std::string, File> _files;
    std::set<std::string> _directories{"", "/"};
    std::string _countedPrefix;
    /// Path, and how many more opens fail.
    std::map<std::string, int> _unreadable;
    int _readsToRefuse = 0;
    std::optional<int> _operationsUntilFault;
    FileFault _fault = FileFault::Fail;
    std::errc _error = std::errc::io_error;
    bool _hasFaultStruck = false;
    std::string _struckOperation;
    Scope _scope{*this};
};

} // namespace Vantor
