// The memory that the game holds, now and at most, for a developer's overlay.
#pragma once

#include <cstdint>
#include <string>

namespace Client {

class MemoryStats {
public:
    int64_t Resident = 0;
    int64_t MaxResident = 0;

    /// Reads the heap in use, and raises the maximum to it.
    void Update();
    /// Sets the figure directly, as `Update` does with what it reads.
    void Record(int64_t residentBytes);

    /// "Memory stats: Resident=…Mb MaxResident=…Mb", in whole mebibytes.
    std::string ToString() const;
};

} // namespace Client
