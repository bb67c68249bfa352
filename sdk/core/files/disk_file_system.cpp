#include "sdk/core/files/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnlyMode = 0600;
constexpr mode_t DefaultMode = 0666;

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error) {
    const std::string message = "Could not " + std::string(action) + " '" + path + "': " + error.message();
    if (error == std::errc::no_such_file_or_directory) throw FileNotFoundException(message);
    throw IOException(message);
}

[[noreturn]] void FailWithErrno(std::string_view action, const std::string& path) {
    Fail(action, path, {errno, std::generic_category()});
}

class DiskFile final : public FileHandle {
public:
    DiskFile(std::string path, int flags, mode_t mode = 0)
        : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, mode)) {}
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override {
        if (IsOpen()) ::close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

    size_t Read(std::span<uint8_t> into) override {
        while (true) {
            const ssize_t count = ::read(_descriptor, into.data(), into.size());
            if (count >= 0) return static_cast<size_t>(count);
            if (errno != EINTR) FailWithErrno("read", _path);
        }
    }

    void Write(std::span<const uint8_t> bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) FailWithErrno("write", _path);
            if (count > 0) bytes = bytes.subspan(count);
        }
    }

    void Sync() override {
        // Pipes and devices have nothing to sync.
        if (::fsync(_descriptor) != 0 && errno != EINVAL) FailWithErrno("sync", _path);
    }

private:
    const std::string _path;
    const int _descriptor;
};

/// Makes a rename durable. The rename itself has succeeded, and not every file system can sync a directory, so a
/// failure is not reported.
void SyncDirectoryOf(const std::string& path) {
    const std::string name = DirectoryOf(path);
    const DiskFile directory(name.empty() ? "." : name, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) ::fsync(directory.Descriptor());
}

std::vector<std::string> List(const std::string& directory, fs::file_type type) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error); !error && entry != fs::end(entry); entry.increment(error)) {
        std::error_code unreadable;
        if (entry->status(unreadable).type() == type) names.push_back(entry->path().filename().string());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", directory, error);

    std::ranges::sort(names);
    return names;
}

} // namespace

std::unique_ptr<FileHandle> DiskFileSystem::Open(const std::string& path, FileMode mode, FileAccess access) {
    const bool isOwnerOnly = access == FileAccess::OwnerOnly;
    if (mode == FileMode::Read) {
        auto file = std::make_unique<DiskFile>(path, O_RDONLY);
        if (!file->IsOpen()) FailWithErrno("read", path);
        return file;
    }

    auto file =
        std::make_unique<DiskFile>(path, O_WRONLY | O_CREAT | O_TRUNC, isOwnerOnly ? OwnerOnlyMode : DefaultMode);
    if (!file->IsOpen()) FailWithErrno("write", path);
    // A file that existed already keeps its old mode when opened.
    if (isOwnerOnly && ::fchmod(file->Descriptor(), OwnerOnlyMode) != 0) FailWithErrno("protect", path);
    return file;
}

void DiskFileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) FailWithErrno("move", from);
    SyncDirectoryOf(to);
}

void DiskFileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) FailWithErrno("delete", path);
}

bool DiskFileSystem::FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void DiskFileSystem::CreateDirectory(const std::string& path) {
    if (path.empty()) return;

    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create", path, error);
}

void DiskFileSystem::DeleteDirectory(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
}

bool DiskFileSystem::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& directory) {
    return List(directory, fs::file_type::regular);
}

std::vector<std::string> DiskFileSystem::ListDirectories(const std::string& directory) {
    return List(directory, fs::file_type::directory);
}

} // namespace Vantor
