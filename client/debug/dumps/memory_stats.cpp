/*
 * Takes the bytes in use on the malloc heap as the current figure, keeps their peak and prints
 * both.
 */
#include "client/debug/dumps/memory_stats.h"

#include <malloc.h>

#include <algorithm>

#include "sdk/core/text/format.h"

namespace Client {

namespace {

constexpr int64_t BytesPerMebibyte = 1048576;

} // namespace

void MemoryStats::Update() {
    Record(static_cast<int64_t>(mallinfo2().uordblks));
}

void MemoryStats::Record(int64_t residentBytes) {
    Resident = residentBytes;
    MaxResident = std::max(MaxResident, Resident);
}

std::string MemoryStats::ToString() const {
    // Integer division drops the fraction: 1572864 bytes print as 1Mb, and anything below 1048576
    // as 0Mb.
    return Vantor::Format("Memory stats: {0}={1}Mb {2}={3}Mb", "Resident", Resident / BytesPerMebibyte, "MaxResident",
                          MaxResident / BytesPerMebibyte);
}

} // namespace Client
