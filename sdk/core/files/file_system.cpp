#include "sdk/core/files/file_system.h"

#include <algorithm>

#include "sdk/core/files/disk_file_system.h"

namespace Vantor {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t ReadChunkSize = 64 * 1024;

} // namespace

std::vector<uint8_t> FileSystem::ReadAllBytes(const std::string& path) {
    const std::unique_ptr<FileHandle> file = Open(path, FileMode::Read);
    std::vector<uint8_t> bytes;
    for (size_t count = 1; count > 0;) {
        const size_t size = bytes.size();
        bytes.resize(size + ReadChunkSize);
        count = file->Read(std::span(bytes).subspan(size));
        bytes.resize(size + count);
    }
    return bytes;
}

void FileSystem::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, FileAccess access) {
    const std::unique_ptr<FileHandle> file = Open(path, FileMode::Write, access);
    file->Write(bytes);
    file->Sync();
}

void FileSystem::ReplaceAtomically(const std::string& path, std::span<const uint8_t> bytes, FileAccess access) {
    const std::string aside = path + ".new";
    WriteAllBytes(aside, bytes, access);
    Move(aside, path);
}

std::string FileSystem::ReadAllText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadAllBytes(path);
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

std::vector<std::string> FileSystem::ReadAllLines(const std::string& path) {
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void FileSystem::WriteAllText(const std::string& path, std::string_view text, FileAccess access) {
    WriteAllBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, access);
}

FileSystem& FileSystem::System() {
    static DiskFileSystem disk;
    return disk;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    std::string path(directory);
    if (!path.empty() && !name.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string DirectoryOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    return std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

bool IsContainedPath(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

} // namespace Vantor
