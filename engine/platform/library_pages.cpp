// Giving back the pages of a library that the process has read and no longer needs.
#include "engine/platform/library_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::LibraryPages {

namespace {

constexpr size_t BytesPerKb = 1024;

struct Mapping {
    uintptr_t Start = 0;
    uintptr_t End = 0;
    bool Writable = false;
    bool Private = false;
    std::string Path;
    size_t ResidentKb = 0;
    size_t AnonymousKb = 0;
    /// The process's own pages of the mapping that the system put out to swap, which "Anonymous" no longer counts.
    size_t SwappedKb = 0;

    bool Holds(uintptr_t address) const { return Start <= address && address < End; }
};

/// A field line begins with its name and a colon; the first word of a mapping's line is its address range.
bool IsField(const std::string& line) {
    const size_t colon = line.find(':');
    return colon != std::string::npos && colon < line.find(' ');
}

size_t FieldKb(const std::string& line) {
    size_t kb = 0;
    std::sscanf(line.c_str(), "%*s %zu", &kb);
    return kb;
}

std::vector<Mapping> ReadMappings() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    while (std::getline(smaps, line)) {
        if (line.empty()) continue;
        if (IsField(line)) {
            if (mappings.empty()) continue;
            if (line.starts_with("Rss:")) mappings.back().ResidentKb = FieldKb(line);
            if (line.starts_with("Anonymous:")) mappings.back().AnonymousKb = FieldKb(line);
            if (line.starts_with("Swap:")) mappings.back().SwappedKb = FieldKb(line);
            continue;
        }
        Mapping mapping;
        char permissions[5] = {};
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*x %*x:%*x %*u %n", &mapping.Start, &mapping.End,
                        permissions, &pathAt) < 3) {
            continue;
        }
        mapping.Writable = permissions[1] == 'w';
        mapping.Private = permissions[3] == 'p';
        if (pathAt > 0) mapping.Path = line.substr(static_cast<size_t>(pathAt));
        mappings.push_back(std::move(mapping));
    }
    return mappings;
}

/// Only a file's own bytes come back as they were: a page that the process changed would be lost, whether it is
/// resident or swapped out (the relocated tables that the loader made read-only afterwards, once memory ran short).
bool HoldsOnlyTheFile(const Mapping& mapping) {
    return mapping.Private && !mapping.Writable && mapping.AnonymousKb == 0 && mapping.SwappedKb == 0;
}

} // namespace

size_t ReleaseUnchanged(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    const std::vector<Mapping> mappings = ReadMappings();
    const auto holder = std::ranges::find_if(mappings, [at](const Mapping& mapping) { return mapping.Holds(at); });
    // Only a file on disk; "[heap]" and the like have no file to read their pages back from.
    if (holder == mappings.end() || !holder->Path.starts_with('/')) return 0;

    size_t released = 0;
    for (const Mapping& mapping : mappings) {
        if (mapping.Path != holder->Path || !HoldsOnlyTheFile(mapping) || mapping.ResidentKb == 0) continue;
        if (madvise(reinterpret_cast<void*>(mapping.Start), mapping.End - mapping.Start, MADV_DONTNEED) != 0) continue;
        released += mapping.ResidentKb * BytesPerKb;
    }
    return released;
}

} // namespace Engine::LibraryPages
