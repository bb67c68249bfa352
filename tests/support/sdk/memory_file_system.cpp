#include "tests/support/sdk/memory_file_system.h"

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string BareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

[[noreturn]] void ThrowInjected(const std::string& path) {
    throw IOException("Injected failure at '" + path + "'");
}

[[noreturn]] void ThrowMissing(const std::string& path) {
    throw FileNotFoundException("Could not find '" + path + "'");
}

} // namespace

void MemoryFileSystem::InjectFault(int n, FileFault fault) {
    const std::lock_guard lock(_mutex);
    _operationsUntilFault = n;
    _fault = fault;
    _hasFaultStruck = false;
}

bool MemoryFileSystem::HasFaultStruck() const {
    const std::lock_guard lock(_mutex);
    return _hasFaultStruck;
}

void MemoryFileSystem::Heal() {
    const std::lock_guard lock(_mutex);
    _operationsUntilFault.reset();
    _fault = FileFault::Fail;
}

FileAccess MemoryFileSystem::AccessOf(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    return _files.at(path).Access;
}

std::vector<std::string> MemoryFileSystem::AllFiles() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> paths;
    for (const auto& [path, file] : _files) paths.push_back(path);
    return paths;
}

std::vector<uint8_t> MemoryFileSystem::ReadAllBytes(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(path);
    if (!_files.contains(path)) ThrowMissing(path);
    return _files[path].Bytes;
}

void MemoryFileSystem::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, FileAccess access) {
    const std::lock_guard lock(_mutex);
    const std::optional<FileFault> fault = NextFault();
    if (fault == FileFault::Fail) ThrowInjected(path);
    RequireDirectoryOf(path);

    File& file = _files[path];
    file.Bytes.assign(bytes.begin(), fault ? bytes.begin() + std::ssize(bytes) / 2 : bytes.end());
    if (access == FileAccess::OwnerOnly) file.Access = access;
    if (fault) ThrowInjected(path);
}

void MemoryFileSystem::Move(const std::string& from, const std::string& to) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(from);
    if (!_files.contains(from)) ThrowMissing(from);
    RequireDirectoryOf(to);

    File file = std::move(_files.extract(from).mapped());
    _files[to] = std::move(file);
}

void MemoryFileSystem::Delete(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(path);
    _files.erase(path);
}

bool MemoryFileSystem::FileExists(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _files.contains(path);
}

void MemoryFileSystem::CreateDirectory(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(path);
    std::string directory = WithoutTrailingSlash(path);
    while (_directories.insert(directory).second) directory = DirectoryOf(directory);
}

void MemoryFileSystem::DeleteDirectory(const std::string& path) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(path);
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
    FailIfStruck(directory);
    std::vector<std::string> names;
    for (const auto& [path, file] : _files) {
        if (DirectoryOf(path) == WithoutTrailingSlash(directory)) names.push_back(BareName(path));
    }
    return names;
}

std::vector<std::string> MemoryFileSystem::ListDirectories(const std::string& directory) {
    const std::lock_guard lock(_mutex);
    FailIfStruck(directory);
    std::vector<std::string> names;
    for (const std::string& path : _directories) {
        const std::string name = BareName(path);
        if (!name.empty() && DirectoryOf(path) == WithoutTrailingSlash(directory)) names.push_back(name);
    }
    return names;
}

std::optional<FileFault> MemoryFileSystem::NextFault() {
    if (_hasFaultStruck && _fault == FileFault::Crash) return FileFault::Fail;
    if (!_operationsUntilFault || (*_operationsUntilFault)-- > 0) return std::nullopt;

    _operationsUntilFault.reset();
    _hasFaultStruck = true;
    return _fault;
}

void MemoryFileSystem::FailIfStruck(const std::string& path) {
    if (NextFault()) ThrowInjected(path);
}

void MemoryFileSystem::RequireDirectoryOf(const std::string& path) const {
    if (!_directories.contains(DirectoryOf(path))) ThrowMissing(DirectoryOf(path));
}

} // namespace Vantor
