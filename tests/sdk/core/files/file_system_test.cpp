/*
 * Puts a memory file system and the real disk through the same expectations, then injects faults
 * into the memory one to show what an interrupted write leaves behind. Code under test finds its
 * files through FileSystem::Current(), and a MemoryFileSystem takes that place once created, so it
 * has to exist before the current one is asked for. The last two tests need real folders and
 * permissions and use the disk directly.
 */
#include "sdk/core/files/file_system.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/files/disk_blob_storage.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/memory_file_system.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

const std::vector<uint8_t> OldBytes = {1, 2, 3, 4};
// Differs from OldBytes in length and in each byte, so a mixture of the two cannot pass for
// either.
const std::vector<uint8_t> NewBytes = {5, 6, 7, 8, 9, 10};

/// Tests rely on the memory file system behaving as the disk does.
class EitherFileSystem : public testing::TestWithParam<bool> {
protected:
    // Must stay above files, since members are initialised in order and files binds to whatever is
    // current by then.
    std::unique_ptr<MemoryFileSystem> memory = GetParam() ? std::make_unique<MemoryFileSystem>() : nullptr;
    FileSystem& files = FileSystem::Current();
    TemporaryDirectory root;
    CapturedLog log;
};

INSTANTIATE_TEST_SUITE_P(, EitherFileSystem, testing::Bool(), [](auto info) { return info.param ? "Memory" : "Disk"; });

TEST_P(EitherFileSystem, StoresListsAndDeletes) {
    // The folder a does not exist yet, and writing does not create it.
    EXPECT_THROW(files.WriteAllText(root.PathOf("a/text"), ""), IOException);
    files.CreateDirectory(root.PathOf("a/b"));
    // Mixes a byte order mark with three kinds of line end; the last newline adds no empty line.
    files.WriteAllText(root.PathOf("a/text"), "\xEF\xBB\xBFone\r\n\ntwo\rthree\n");
    files.ReplaceAtomically(root.PathOf("a/bytes"), OldBytes);

    EXPECT_THAT(files.ReadAllLines(root.PathOf("a/text")), ElementsAre("one", "", "two", "three"));
    EXPECT_THAT(files.ListFiles(root.PathOf("a")), ElementsAre("bytes", "text"));
    EXPECT_THAT(files.ListDirectories(root.PathOf("a/")), ElementsAre("b"));

    files.DeleteDirectory(root.PathOf("a"));
    // Already gone with its folder: deleting again is no error, while reading a missing file is.
    files.Delete(root.PathOf("a/text"));
    EXPECT_FALSE(files.DirectoryExists(root.PathOf("a/b")));
    EXPECT_THAT(files.ListFiles(root.PathOf("a")), ElementsAre());
    EXPECT_THROW(files.ReadAllBytes(root.PathOf("a/bytes")), FileNotFoundException);
}

TEST_P(EitherFileSystem, BlobsLiveInSubFoldersButNeverOutside) {
    DiskBlobStorage storage(root.PathOf("cache"));
    files.WriteAllBytes(root.PathOf("secret"), OldBytes);

    // v..1 contains two dots but no step to a parent, so it must be accepted.
    EXPECT_TRUE(storage.PutAsync("Config/v..1", NewBytes).Result());
    EXPECT_EQ(storage.GetAsync("Config/v..1").Result(), NewBytes);
    EXPECT_THAT(storage.GetFilesSync("Config"), ElementsAre("v..1"));
    storage.DeleteAsync("Config/v..1").Result();
    EXPECT_EQ(storage.GetAsync("Config/v..1").Result(), std::nullopt);
    EXPECT_TRUE(log.Contains("DiskBlobStorage.GetAsync(Config/v..1): read failed: "));

    // The names lead outside directly, by way of a sub-folder, and by absolute path; a read
    // reports nothing found, while writes and deletes throw.
    for (const std::string& name :
         {std::string("../secret"), std::string("Config/../../secret"), root.PathOf("secret")}) {
        EXPECT_EQ(storage.GetAsync(name).Result(), std::nullopt);
        EXPECT_THROW(storage.PutAsync(name, NewBytes).Result(), ArgumentException);
        EXPECT_THROW(storage.DeleteAsync(name).Result(), ArgumentException);
    }
    EXPECT_EQ(files.ReadAllBytes(root.PathOf("secret")), OldBytes);
}

TEST_P(EitherFileSystem, TheCurrentHashComesFromItsFile) {
    DiskBlobStorage storage(root.Path());
    EXPECT_THROW(storage.GetCurrentHashAsync().Result(), FileNotFoundException);

    const std::string hash = "0123456789ABCDEF-FEDCBA9876543210";
    files.WriteAllText(root.PathOf("current.hash"), hash);
    EXPECT_EQ(storage.GetCurrentHashAsync().Result().ToString(), hash);
}

TEST(DiskBlobStorage, AnInterruptedPutLeavesTheOldBlob) {
    // Lets operation n fail, counted from 0, on a fresh file system each time, until a put
    // finishes before its fault is reached.
    for (int n = 0;; ++n) {
        MemoryFileSystem files;
        DiskBlobStorage storage("/cache");
        storage.PutAsync("blob", OldBytes).Result();

        files.InjectFault(n, FileFault::Crash);
        const bool hasFailed = storage.PutAsync("blob", NewBytes).Error() != nullptr;
        files.Heal();

        EXPECT_EQ(hasFailed, files.HasFaultStruck());
        EXPECT_EQ(storage.GetAsync("blob").Result(), hasFailed ? OldBytes : NewBytes);
        if (hasFailed) continue;
        // Guards against a loop that proves nothing: at least two faults must have struck.
        EXPECT_GT(n, 1);
        break;
    }
}

TEST(MemoryFileSystem, EachStepOfAReplaceCanFailAndLeavesTheOldBytesOrTheNew) {
    MemoryFileSystem files;
    std::vector<std::string> struck;
    for (int n = 0;; ++n) {
        files.ReplaceAtomically("/file", OldBytes);
        files.InjectFault(n, FileFault::Tear, std::errc::no_space_on_device);
        try {
            files.ReplaceAtomically("/file", NewBytes);
        } catch (const IOException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("No space left on device"));
        }
        const bool hasStruck = files.HasFaultStruck();
        files.Heal();
        if (!hasStruck) break;

        struck.push_back(files.StruckOperation());
        EXPECT_EQ(files.ReadAllBytes("/file"), OldBytes) << struck.back();
    }
    EXPECT_EQ(files.ReadAllBytes("/file"), NewBytes);
    // The new bytes go to a side file, are synced and then take the name in one move, so /file
    // stays untouched until the last step.
    EXPECT_THAT(struck, ElementsAre("open /file.new", "write /file.new", "sync /file.new", "move /file.new"));

    files.WriteAllBytes("/file", NewBytes);
    // Operation 0 is the open, so 1 strikes the read.
    files.InjectFault(1, FileFault::Tear);
    EXPECT_THROW(files.ReadAllBytes("/file"), IOException);
    EXPECT_EQ(files.StruckOperation(), "read /file");
}

TEST(DiskFileSystem, AFolderInPlaceOfAFileIsAFailureToReadOrReplace) {
    const TemporaryDirectory root;
    FileSystem& files = FileSystem::Current();
    files.CreateDirectory(root.PathOf("folder"));
    EXPECT_THROW(files.ReadAllBytes(root.PathOf("folder")), IOException);
    EXPECT_THROW(files.ReplaceAtomically(root.PathOf("folder"), NewBytes), IOException);
    EXPECT_TRUE(files.DirectoryExists(root.PathOf("folder")));
}

TEST(DiskFileSystem, ASecretIsOwnerOnlyEvenOverALeftoverFile) {
    const TemporaryDirectory root;
    const std::string path = root.PathOf("secret");
    FileSystem::Current().WriteAllText(path + ".new", "left over");
    // Set explicitly, because the umask may narrow the mode at creation. Opening with mode 0600
    // does not change the mode of an existing file, so the replace has to deal with these wide
    // permissions itself.
    ASSERT_EQ(chmod((path + ".new").c_str(), 0666), 0);

    FileSystem::Current().ReplaceAtomically(path, NewBytes, FileAccess::OwnerOnly);

    struct stat status = {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(FileSystem::Current().ReadAllBytes(path), NewBytes);
}

} // namespace
} // namespace Vantor
