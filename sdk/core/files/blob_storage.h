// Storage of named blobs, as the caches of configs, languages and incident reports use it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/async/task.h"

namespace Vantor {

/// What a storage that serves its blobs to others may want to know about one. A storage is free to ignore it.
struct BlobStoragePutHints {
    std::string ContentType;
};

/// The arguments are used up before a call returns.
class IBlobStorage {
public:
    virtual ~IBlobStorage() = default;

    /// No data when the blob is missing or cannot be read.
    virtual Task<std::optional<std::vector<uint8_t>>> GetAsync(const std::string& fileName) = 0;
    /// True, or a failed task.
    virtual Task<bool> PutAsync(const std::string& fileName, std::span<const uint8_t> bytes,
                                const BlobStoragePutHints& hints = {}) = 0;
    virtual Task<> DeleteAsync(const std::string& fileName) = 0;
};

} // namespace Vantor
