// Whole-file operations on the file system of the process. The asynchronous forms do their work inside the call and
// report it through a task that has already ended.
#pragma once

#include "sdk/core/async/task.h"
#include "sdk/core/files/file_system.h"

namespace Vantor::FileUtil {

std::vector<uint8_t> ReadAllBytes(const std::string& path);
std::string ReadAllText(const std::string& path);
std::vector<std::string> ReadAllLines(const std::string& path);

Task<std::vector<uint8_t>> ReadAllBytesAsync(const std::string& path);
Task<std::string> ReadAllTextAsync(const std::string& path);
Task<> WriteAllBytesAsync(const std::string& path, std::span<const uint8_t> bytes);
Task<> WriteAllTextAsync(const std::string& path, std::string_view text);
Task<> DeleteAsync(const std::string& path);

} // namespace Vantor::FileUtil
