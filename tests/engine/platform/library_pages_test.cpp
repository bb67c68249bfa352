// Giving back the pages of a mapped file: only read-only mappings that hold the file's own bytes let them go, and
// what is read from them afterwards is what was there before.
#include "engine/platform/library_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

const size_t PageBytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
constexpr size_t PagesPerMapping = 8;

/// The resident size of the mapping that starts at `start`, from the kernel's own account.
size_t ResidentBytes(const void* start) {
    std::ifstream smaps("/proc/self/smaps");
    char header[32];
    std::snprintf(header, sizeof(header), "%lx-", reinterpret_cast<unsigned long>(start));
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        if (line.starts_with(header)) inside = true;
        if (inside && line.starts_with("Rss:")) return std::stoul(line.substr(4)) * 1024;
    }
    ADD_FAILURE() << "no mapping starts at " << start;
    return 0;
}

unsigned char Sum(const unsigned char* bytes, size_t size) {
    unsigned char sum = 0;
    for (size_t i = 0; i < size; ++i) sum = static_cast<unsigned char>(sum * 31 + bytes[i]);
    return sum;
}

/// A file of a few mappings' worth of numbered bytes, mapped in pieces as a library's segments are.
class LibraryPagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_folder.isValid());
        const std::string path = _folder.filePath("library.so").toStdString();
        _file = open(path.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(_file, 0);
        std::vector<unsigned char> bytes(4 * PagesPerMapping * PageBytes);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / PageBytes);
        ASSERT_EQ(write(_file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        _expected = Sum(bytes.data(), MappingBytes());
    }

    void TearDown() override {
        for (void* mapping : _mappings) munmap(mapping, MappingBytes());
        if (_file >= 0) close(_file);
    }

    static size_t MappingBytes() { return PagesPerMapping * PageBytes; }

    /// The `index`-th piece of the file, read through so that all of it is resident.
    unsigned char* Map(size_t index, int protection) {
        void* start = mmap(nullptr, MappingBytes(), protection, MAP_PRIVATE, _file, index * MappingBytes());
        EXPECT_NE(start, MAP_FAILED);
        _mappings.push_back(start);
        auto* bytes = static_cast<unsigned char*>(start);
        for (size_t at = 0; at < MappingBytes(); at += PageBytes) {
            [[maybe_unused]] const volatile unsigned char byte = bytes[at];
        }
        return bytes;
    }

    /// What the first piece holds.
    unsigned char _expected = 0;

private:
    QTemporaryDir _folder;
    int _file = -1;
    std::vector<void*> _mappings;
};

TEST_F(LibraryPagesTest, EveryReadOnlyMappingOfTheFileGivesItsPagesBackAndReadsTheSameAfterwards) {
    unsigned char* code = Map(0, PROT_READ);
    unsigned char* data = Map(1, PROT_READ);
    ASSERT_EQ(ResidentBytes(code), MappingBytes());
    ASSERT_EQ(ResidentBytes(data), MappingBytes());

    // Asked by an address inside one piece, it answers for the whole file.
    EXPECT_EQ(LibraryPages::ReleaseUnchanged(data + PageBytes + 3), 2 * MappingBytes());

    EXPECT_EQ(ResidentBytes(code), 0u);
    EXPECT_EQ(ResidentBytes(data), 0u);
    EXPECT_EQ(Sum(code, MappingBytes()), _expected);
    EXPECT_EQ(ResidentBytes(code), MappingBytes());
}

TEST_F(LibraryPagesTest, AMappingThatIsWritableOrHoldsAPageOfItsOwnKeepsAllOfItsPages) {
    unsigned char* clean = Map(0, PROT_READ);
    // As the loader relocates data and then makes it read-only: one page becomes the process's own.
    unsigned char* relocated = Map(2, PROT_READ | PROT_WRITE);
    relocated[PageBytes + 5] ^= 0xff;
    const unsigned char relocatedSum = Sum(relocated, MappingBytes());
    ASSERT_EQ(mprotect(relocated, MappingBytes(), PROT_READ), 0);
    unsigned char* writable = Map(3, PROT_READ | PROT_WRITE);

    EXPECT_EQ(LibraryPages::ReleaseUnchanged(clean), MappingBytes());

    EXPECT_EQ(ResidentBytes(clean), 0u);
    EXPECT_EQ(ResidentBytes(relocated), MappingBytes());
    EXPECT_EQ(ResidentBytes(writable), MappingBytes());
    EXPECT_EQ(Sum(relocated, MappingBytes()), relocatedSum) << "the changed page kept its change";
}

TEST_F(LibraryPagesTest, AnAddressOutsideEveryFileGivesNothingBack) {
    const int onTheStack = 0;
    const std::vector<int> onTheHeap(1);
    EXPECT_EQ(LibraryPages::ReleaseUnchanged(nullptr), 0u);
    EXPECT_EQ(LibraryPages::ReleaseUnchanged(&onTheStack), 0u);
    EXPECT_EQ(LibraryPages::ReleaseUnchanged(onTheHeap.data()), 0u);
}

} // namespace
} // namespace Engine
