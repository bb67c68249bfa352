/*
 * Keeps files and folders as entries keyed by their full path, under one mutex that the public
 * methods and the handles take. The private helpers expect it to be held already, since it cannot
 * be locked twice. A counted operation asks NextFault what is to happen to it before it touches
 * the entries, so a plain failure leaves them as they were. Handles hold a path and a reference to
 * the file system, which must outlive them.
 */
#include "tests/support/sdk/memory_file_system.h"

#include <algorithm>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

// Brings a folder's path to the form that CreateDirectory stores: "/data//" becomes "/data". The
// size check keeps the root "/" whole.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string BareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

[[noreturn]] void ThrowMissing(const std::string& path) {
    throw FileNotFoundException("Could not find '" + path + "'");
}

[[noreturn]] void ThrowIsAFolder(const std::string& path) {
    throw IOException("Could not use '" + path + "': " + std::make_error_code(std::errc::is_a_directory).message());
}

// The added slash keeps a sibling such as "/data2" from counting as below "/data".
bool IsAtOrBelow(const std::string& path, const std::string& directory) {
    return path == directory || path.starts_with(directory + "/");
}

} // namespace

/// Reads from where the last read ended, and appends what it writes.
class MemoryFileSystem::Handle final : public FileHandle {
public:
    Handle(MemoryFileSystem& files, std::string path) : _files(files), _path(std::move(path)) {}

    size_t Read(std::span<uint8_t> into) override {
        const std::lock_guard lock(_files._mutex);
        _files.FailIfStruck("read", _path);
        const std::vector<uint8_t>& bytes = File().Bytes;
        // With 10 bytes and a position of 8, a span of 4 gets 2 bytes; the next read returns 0,
        // the end of the file.
        const size_t count = std::min(into.size(), bytes.size() - std::min(_position, bytes.size()));
        std::copy_n(bytes.begin() + std::ptrdiff_t(_position), count, into.begin());
        _position += count;
        return count;
    }

    void Write(std::span<const uint8_t> bytes) override {
        const std::lock_guard lock(_files._mutex);
        const std::optional<FileFault> fault = _files.NextFault("write", _path);
        if (fault == FileFault::Fail) _files.ThrowInjected(_path);
        // A torn write of 5 bytes stores the first 2 and then throws, so the throw has to come
        // after the insert.
        if (fault) bytes = bytes.first(bytes.size() / 2);
        File().Bytes.insert(File().Bytes.end(), bytes.begin(), bytes.end());
        if (fault) _files.ThrowInjected(_path);
    }

    void Sync() override {
        const std::lock_guard lock(_files._mutex);
        const std::optional<FileFault> fault = _files.NextFault("sync", _path);
        if (fault == FileFault::Fail) _files.ThrowInjected(_path);
        if (fault) File().Bytes.resize(File().Bytes.size() / 2);
        if (fault) _files.ThrowInjected(_path);
    }

private:
    // Looks the file up anew each time, so a handle throws once its file is deleted or moved away,
    // and sees the new content after Restore. The reference may be used only while the lock is
    // held.
    MemoryFileSystem::File& File() {
        const auto file = _files._files.find(_path);
        if (file == _files._files.end()) ThrowMissing(_path);
        return file->second;
    }

    MemoryFileSystem& _files;
    const std::string _path;
    size_t _position = 0;
};

// Starts a fresh count and forgets the last strike, which also ends the state after a crash. The
// counted prefix stays.
void MemoryFileSystem::InjectFault(int n, FileFault fault, std::errc error) {
    const std::lock_guard lock(_mutex);
    _operationsUntilFault = n;
    _fault = fault;
    _error = error;
    _hasFaultStruck = false;
    _struckOperation.clear();
}

bool MemoryFileSystem::HasFaultStruck() const {
    const std::lock_guard lock(_mutex);
    return _hasFaultStruck;
}

std::string MemoryFileSystem::StruckOperation() const {
    const std::lock_guard lock(_mutex);
    return _struckOperation;
}

void MemoryFileSystem::CountOnlyUnder(std::string prefix) {
    const std::lock_guard lock(_mutex);
    _countedPrefix = std::move(prefix);
}

void MemoryFileSystem::MakeUnreadable(const std::string& path, int numOpens) {
    const std::lock_guard lock(_mutex);
    _unreadable[path] = numOpens;
}

void MemoryFileSystem::RefuseReads(int numOpens) {
    const std::lock_guard lock(_mutex);
    _readsToRefuse = numOpens;
}

void MemoryFileSystem::Heal() {
    const std::lock_guard lock(_mutex);
    _readsToRefuse = 0;
    _operationsUntilFault.reset();
    // _hasFaultStruck is kept so that a test can still ask for it, so it is this change of kind
    // that ends the failures after a crash. Without it, NextFault would go on failing every
    // counted operation.
    _fault = FileFault::Fail;
    _unreadable.clear();
    _countedPrefix.clear();
}

FileAccess MemoryFileSystem::AccessOf(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    // Throws std::out_of_range when no such file is stored.
    return _files.at(path).Access;
}

std::vector<std::string> MemoryFileSystem::AllFiles() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> paths;
    for (const auto& [path, file] : _files) paths.push_back(path);
    return paths;
}

auto MemoryFileSystem::TakeImage() const -> Image {
    const std::lock_guard lock(_mutex);
    return {_files, _directories};
}

// Faults stay as they are, so after a crash it takes Heal or a new InjectFault before the restored
// files can be used.
void MemoryFileSystem::Restore(Image image) {
    const std::lock_guard lock(_mutex);
    _files = std::move(image.Files);
    _directories = std::move(image.Directories);
}

std::unique_ptr<FileHandle> MemoryFileSystem::Open(const std::string& path, FileMode mode, FileAccess access) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("open", path);
    if (mode == FileMode::Read) {
        if (const auto unreadable = _unreadable.find(path); unreadable != _unreadable.end() && unreadable->second > 0) {
            --unreadable->second;
            ThrowInjected(path);
        }
        if (_readsToRefuse > 0 && path.starts_with(_countedPrefix)) {
            --_readsToRefuse;
            ThrowInjected(path);
        }
        if (_directories.contains(path)) ThrowIsAFolder(path);
        if (!_files.contains(path)) ThrowMissing(path);
        return std::make_unique<Handle>(*this, path);
    }

    RequireDirectoryOf(path);
    if (_directories.contains(path)) ThrowIsAFolder(path);
    File& file = _files[path];
    file.Bytes.clear();
    // Only the stricter access is written, so opening an owner-only file again with the default
    // leaves it owner-only.
    if (access == FileAccess::OwnerOnly) file.Access = access;
    return std::make_unique<Handle>(*this, path);
}

void MemoryFileSystem::Move(const std::string& from, const std::string& to) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("move", from);
    RequireDirectoryOf(to);
    if (_directories.contains(to)) ThrowIsAFolder(to);
    if (_directories.contains(from)) {
        // A folder goes with everything in it.
        if (_files.contains(to)) ThrowIsAFolder(from);
        // From "/a" to "/b", "/a/x" becomes "/b" plus "/x", and the folder itself becomes "/b"
        // plus nothing.
        const auto renamed = [&](const std::string& path) { return to + path.substr(from.size()); };
        std::map<std::string, File> files;
        for (auto& [path, file] : _files) files[IsAtOrBelow(path, from) ? renamed(path) : path] = std::move(file);
        _files = std::move(files);
        std::set<std::string> directories;
        for (const std::string& path : _directories) directories.insert(IsAtOrBelow(path, from) ? renamed(path) : path);
        _directories = std::move(directories);
        return;
    }
    if (!_files.contains(from)) ThrowMissing(from);

    // Taken out before it is put in, so a move onto the same path keeps the file, and one onto
    // another file replaces it. The access goes along with the bytes.
    File file = std::move(_files.extract(from).mapped());
    _files[to] = std::move(file);
}

void MemoryFileSystem::Delete(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("delete", path);
    _files.erase(path);
}

bool MemoryFileSystem::FileExists(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _files.contains(path);
}

void MemoryFileSystem::CreateDirectory(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("create directory", path);
    // Adds the missing parents on the way up and stops at the first folder that is there already:
    // "/a/b/c" with "/a" present adds "/a/b/c" and "/a/b".
    std::string directory = WithoutTrailingSlash(path);
    while (_directories.insert(directory).second) directory = DirectoryOf(directory);
}

void MemoryFileSystem::DeleteDirectory(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("delete directory", path);
    // The slash spares "/ab" when "/a" is deleted; adding one to each stored folder below lets
    // "/a" itself match.
    const std::string prefix = WithoutTrailingSlash(path) + "/";
    std::erase_if(_files, [&](const auto& file) { return file.first.starts_with(prefix); });
    std::erase_if(_directories, [&](const std::string& directory) { return (directory + "/").starts_with(prefix); });
}

bool MemoryFileSystem::DirectoryExists(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _directories.contains(WithoutTrailingSlash(path));
}

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& directory) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("list files", directory);
    std::vector<std::string> names;
    for (const auto& [path, file] : _files) {
        // Only direct children match. A missing folder gives an empty list, not an error.
        if (DirectoryOf(path) == WithoutTrailingSlash(directory)) names.push_back(BareName(path));
    }
    return names;
}

std::vector<std::string> MemoryFileSystem::ListDirectories(const std::string& directory) {
    const std::lock_guard lock(_mutex);
    FailIfStruck("list directories", directory);
    std::vector<std::string> names;
    for (const std::string& path : _directories) {
        const std::string name = BareName(path);
        if (!name.empty() && DirectoryOf(path) == WithoutTrailingSlash(directory)) names.push_back(name);
    }
    return names;
}

std::optional<FileFault> MemoryFileSystem::NextFault(std::string_view operation, const std::string& path) {
    // Paths outside the prefix neither use up the count nor fail, even after a crash.
    if (!path.starts_with(_countedPrefix)) return std::nullopt;
    // After a crash the answer is Fail rather than Crash, so that a later write stores nothing at
    // all instead of half.
    if (_hasFaultStruck && _fault == FileFault::Crash) return FileFault::Fail;
    // With n = 2, two operations pass while the count goes from 2 to 0, and the third strikes. The
    // count is then removed, so a fault strikes once.
    if (!_operationsUntilFault || (*_operationsUntilFault)-- > 0) return std::nullopt;

    _operationsUntilFault.reset();
    _hasFaultStruck = true;
    _struckOperation = std::string(operation) + " " + path;
    return _fault;
}

// For operations without a halfway state: a tear or a crash also stops them before anything
// changes.
void MemoryFileSystem::FailIfStruck(std::string_view operation, const std::string& path) {
    if (NextFault(operation, path)) ThrowInjected(path);
}

void MemoryFileSystem::ThrowInjected(const std::string& path) const {
    throw IOException("Injected failure at '" + path + "': " + std::make_error_code(_error).message());
}

void MemoryFileSystem::RequireDirectoryOf(const std::string& path) const {
    if (!_directories.contains(DirectoryOf(path))) ThrowMissing(DirectoryOf(path));
}

} // namespace Vantor
