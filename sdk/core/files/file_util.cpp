#include "sdk/core/files/file_util.h"

namespace Vantor::FileUtil {

std::vector<uint8_t> ReadAllBytes(const std::string& path) {
    return FileSystem::Current().ReadAllBytes(path);
}

std::string ReadAllText(const std::string& path) {
    return FileSystem::Current().ReadAllText(path);
}

std::vector<std::string> ReadAllLines(const std::string& path) {
    return FileSystem::Current().ReadAllLines(path);
}

Task<std::vector<uint8_t>> ReadAllBytesAsync(const std::string& path) {
    co_return ReadAllBytes(path);
}

Task<std::string> ReadAllTextAsync(const std::string& path) {
    co_return ReadAllText(path);
}

Task<> WriteAllBytesAsync(const std::string& path, std::span<const uint8_t> bytes) {
    co_return FileSystem::Current().WriteAllBytes(path, bytes);
}

Task<> WriteAllTextAsync(const std::string& path, std::string_view text) {
    co_return FileSystem::Current().WriteAllText(path, text);
}

Task<> DeleteAsync(const std::string& path) {
    co_return FileSystem::Current().Delete(path);
}

} // namespace Vantor::FileUtil
