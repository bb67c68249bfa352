// Access to files, behind an interface so that tests can keep them in memory and make any step fail. Paths are UTF-8
// with "/" between their parts. Failures are `IOException`s. All operations block, and any thread may call them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/injectable.h"

namespace Vantor {

enum class FileAccess {
    Default,
    /// For secrets: nobody but the owner can read or write the file, not even for a moment.
    OwnerOnly,
};

enum class FileMode {
    Read,
    /// Creates the file, or empties it.
    Write,
};

/// A file that `FileSystem::Open` has opened; closing it cannot fail. Each call is one step at which the disk can
/// fail, which is what a test that fails the n-th step needs to see.
class FileHandle {
public:
    virtual ~FileHandle() = default;

    /// Fills as much of `into` as there is; 0 at the end of the file.
    virtual size_t Read(std::span<uint8_t> into) = 0;
    /// Writes all of the bytes, or throws having written part of them.
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    /// Returns once what has been written is on the disk. After a failure, what the file holds is unknown.
    virtual void Sync() = 0;
};

/// `Current()` is the disk, unless a `FileSystem::Scope` is in force.
class FileSystem : public Injectable<FileSystem> {
public:
    static FileSystem& System();

    virtual ~FileSystem() = default;

    /// Throws `FileNotFoundException` for a missing file or folder. The access applies to a file opened for writing,
    /// also to one that existed already.
    virtual std::unique_ptr<FileHandle> Open(const std::string& path, FileMode mode,
                                             FileAccess access = FileAccess::Default) = 0;
    /// Renames a file in one step, over whatever file is at `to`, and returns once the rename is on the disk.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    /// A missing file is no failure.
    virtual void Delete(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) = 0;

    /// Creates the missing parents too.
    virtual void CreateDirectory(const std::string& path) = 0;
    /// Deletes the contents too. A missing directory is no failure.
    virtual void DeleteDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    /// The bare names of what lies directly in the directory, sorted; none if it is missing.
    virtual std::vector<std::string> ListFiles(const std::string& directory) = 0;
    virtual std::vector<std::string> ListDirectories(const std::string& directory) = 0;

    /// Throws `FileNotFoundException` for a missing file.
    std::vector<uint8_t> ReadAllBytes(const std::string& path);
    /// Overwrites in place and returns once the bytes are on the disk. A crash can leave part of them.
    void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes,
                       FileAccess access = FileAccess::Default);
    /// Writes to the path with ".new" appended and moves that into place: whenever it is interrupted, the file holds
    /// the old bytes or the new ones.
    void ReplaceAtomically(const std::string& path, std::span<const uint8_t> bytes,
                           FileAccess access = FileAccess::Default);

    /// Without the byte order mark, if the file has one.
    std::string ReadAllText(const std::string& path);
    /// Lines end at LF, CR or CR LF.
    std::vector<std::string> ReadAllLines(const std::string& path);
    void WriteAllText(const std::string& path, std::string_view text, FileAccess access = FileAccess::Default);
};

/// Joins with exactly one "/". `name` is always taken as lying below `directory`.
std::string JoinPath(std::string_view directory, std::string_view name);
/// Everything before the last "/"; empty for a bare name.
std::string DirectoryOf(std::string_view path);
/// Whether a name from outside stays below the directory it is joined to: not empty, not absolute, no ".." part, no
/// NUL.
bool IsContainedPath(std::string_view name);

} // namespace Vantor
