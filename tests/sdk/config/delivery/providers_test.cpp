/*
 * Checks how config blobs and archives are fetched, cached, verified and imported. The HTTP tests
 * send requests through curl to a loopback server, while a manual scheduler controls the
 * provider's delays and the cache lives in an in-memory file system. From there the tests move up
 * a level: archives stored as blobs, providers holding one fixed version, and a config provider
 * that turns an archive into an imported object.
 */
#include <gmock/gmock.h>

#include "sdk/config/delivery/config_archive_provider.h"
#include "sdk/config/delivery/http_blob_provider.h"
#include "sdk/core/files/disk_blob_storage.h"
#include "sdk/core/http/curl_http_client.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/loopback_http_server.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/memory_file_system.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Blob = IBlobProvider::Blob;

const ContentHash Version(UInt128(1, 2));
// BlobPath is built from Version and must stay below it, since constants in one source file are
// initialised in the order they are written. The same text locates the blob on the server and
// under the cache folder.
const std::string BlobPath = "Game/" + Version.ToString();

class HttpBlobProviderTest : public testing::Test {
protected:
    void Answer(const std::string& site, HttpReply reply) { _server.Script(PathAt(site), {std::move(reply)}); }
    // The site is the first path segment, giving /primary/Game/<version>.vta. This has to match
    // what the provider composes from its base address, the blob path and the suffix passed in
    // Provider.
    static std::string PathAt(const std::string& site) { return "/" + site + "/" + BlobPath + ".vta"; }

    std::shared_ptr<IBlobProvider> Provider(bool withBackup) {
        const auto backup = withBackup ? std::optional(_server.Url("/backup/")) : std::nullopt;
        return std::make_shared<HttpBlobProvider>(_client, _scheduler, _server.Url("/primary/"), backup, ".vta");
    }

    // Each call creates new provider and storage objects, so two calls have only the files under
    // /cache in common. There is no backup site here, so a failing primary fails the whole fetch.
    std::shared_ptr<IBlobProvider> CachedProvider() {
        const auto cache = std::make_shared<StorageBlobProvider>(std::make_shared<DiskBlobStorage>("/cache"));
        return std::make_shared<CachingBlobProvider>(Provider(false), cache);
    }

    // Failures come out as exceptions, which the failure test relies on: a failed fetch throws
    // from Await, and a fetch that found nothing throws from value().
    std::string Text(const Task<std::optional<Blob>>& fetch) {
        const Blob bytes = _scheduler.Await(fetch).value();
        return {bytes.begin(), bytes.end()};
    }

    CapturedLog _log;
    MemoryFileSystem _files;
    ManualScheduler _scheduler;
    LoopbackHttpServer _server;
    CurlHttpClient _client;
};

TEST_F(HttpBlobProviderTest, ACacheHitNeedsNoRequest) {
    Answer("primary", {.Body = "config"});
    EXPECT_EQ(Text(CachedProvider()->GetAsync("Game", Version)), "config");
    EXPECT_EQ(_files.ReadAllText("/cache/" + BlobPath), "config");

    // This provider is new, so the content can only come from the stored file; the request count
    // staying at 1 confirms it.
    EXPECT_EQ(Text(CachedProvider()->GetAsync("Game", Version)), "config");
    EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST_F(HttpBlobProviderTest, APromptPrimaryLeavesTheBackupAlone) {
    Answer("primary", {.Body = "primary"});
    EXPECT_EQ(Text(Provider(true)->GetAsync("Game", Version)), "primary");
    EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST_F(HttpBlobProviderTest, TheBackupJoinsAfterTheHeadStartOfASlowPrimary) {
    Answer("primary", {.Misbehaviour = HttpMisbehaviour::NeverAnswer});
    Answer("backup", {.Body = "backup"});
    const auto fetch = Provider(true)->GetAsync("Game", Version);

    // The backup gets its turn after 1000 ms of scheduler time. At 999 ms the fetch must still be
    // open, and the wait of up to 100 ms gives a backup request sent too early the chance to
    // finish and be noticed. The next single millisecond completes the head start.
    _scheduler.Advance(VantDuration::FromMilliseconds(999));
    EXPECT_FALSE(_scheduler.RunUntil([&] { return fetch.IsDone(); }, std::chrono::milliseconds(100)));
    _scheduler.Advance(VantDuration::FromMilliseconds(1));
    EXPECT_EQ(Text(fetch), "backup");
}

TEST_F(HttpBlobProviderTest, AnUnsuitableAnswerFallsBackAtOnceOrFailsAndIsNeverCached) {
    // Three ways to be unsuitable: an error status, a success without any content, and a body that
    // breaks off before its end.
    const HttpReply unsuitable[] = {
        {.StatusCode = 503, .Body = "busy"},
        {.StatusCode = 200, .Body = ""},
        {.Body = "cut off in the middle", .Misbehaviour = HttpMisbehaviour::CloseInBody},
    };
    // The message names the primary address, even when the backup was tried and failed as well.
    const auto failure = ThrowsMessage<BlobProviderError>(StrEq("Failed to fetch " + _server.Url(PathAt("primary"))));
    for (const HttpReply& reply : unsuitable) {
        SCOPED_TRACE(reply.Body);
        Answer("primary", reply);
        Answer("backup", {.Body = "backup"});
        // The scheduler is not advanced in this test, so the backup must be asked as soon as the
        // primary fails, without waiting for the head start to pass.
        EXPECT_EQ(Text(Provider(true)->GetAsync("Game", Version)), "backup");

        Answer("backup", reply);
        EXPECT_THAT([&] { Text(Provider(true)->GetAsync("Game", Version)); }, failure);
        EXPECT_THAT([&] { Text(CachedProvider()->GetAsync("Game", Version)); }, failure);
        EXPECT_THAT(_files.AllFiles(), testing::IsEmpty());
    }
}

TEST(ConfigArchiveProviders, StoreAndFindArchivesByVersionAndRefuseBytesOfAnother) {
    MemoryFileSystem files;
    const ConfigArchive archive(VantTime(), {ConfigArchiveEntry::FromBlob("a", {1})});
    const std::string path = "/cache/Game/" + archive.Version().ToString();
    BlobConfigArchiveProvider stored(std::make_shared<StorageBlobProvider>(std::make_shared<DiskBlobStorage>("/cache")),
                                     "Game");

    // A version that is not stored gives an empty result, not an exception.
    EXPECT_FALSE(stored.GetAsync(archive.Version()).Result());
    EXPECT_TRUE(stored.PutAsync(archive).Result());
    EXPECT_THAT(files.AllFiles(), ElementsAre(path));
    EXPECT_EQ(stored.GetAsync(archive.Version()).Result()->ToBytes(), archive.ToBytes());

    // One flipped bit in the last byte leaves the rest of the archive readable. The refusal
    // therefore comes from comparing the entry's content with what the archive records for it, and
    // the message names that entry.
    std::vector<uint8_t> damaged = archive.ToBytes();
    damaged.back() ^= 1; // the payload of "a"
    files.WriteAllBytes(path, damaged);
    EXPECT_THAT([&] { stored.GetAsync(archive.Version()).Result(); },
                ThrowsMessage<InvalidDataException>(testing::StartsWith(
                    "Config archive Game/" + archive.Version().ToString() + ": entry a does not hold the bytes")));
}

TEST(StaticProviders, HaveOneVersionOnly) {
    StaticBlobProvider blobs("Game", Version, {1});
    EXPECT_EQ(blobs.GetAsync("Game", Version).Result(), Blob{1});
    // Unlike a storage lookup, asking a static provider for another version throws, and the two
    // providers use different exception types for it.
    EXPECT_THROW(blobs.GetAsync("Game", ContentHash()).Result(), BlobProviderError);

    StaticConfigArchiveProvider archives(ConfigArchive(Version, VantTime(), {}));
    EXPECT_TRUE(archives.GetAsync(Version).Result());
    EXPECT_THROW(archives.GetAsync(ContentHash()).Result(), InvalidOperationException);
}

TEST(GameConfigProvider, OverlappingRequestsShareOneImport) {
    struct SlowProvider : IConfigArchiveProvider {
        // Every call returns the same pending task, which completes only when the test sets
        // Answer.
        Task<std::optional<ConfigArchive>> GetAsync(ContentHash) override { return Answer.GetTask(); }
        Task<bool> PutAsync(const ConfigArchive&) override { return CompletedTask(false); }
        TaskCompletionSource<std::optional<ConfigArchive>> Answer;
    };
    ManualScheduler scheduler;
    const auto archives = std::make_shared<SlowProvider>();
    int imports = 0;
    // Each import returns a new object with a higher number, so a second import would show both in
    // the count and in unequal results.
    GameConfigProvider<int> configs(archives, [&](const ConfigArchive&) { return std::make_shared<int>(++imports); });

    const auto first = configs.GetAsync(Version);
    const auto second = configs.GetAsync(Version);
    // The result must be set after both requests were made; otherwise the first could be finished
    // before the second starts, and nothing would overlap.
    archives->Answer.SetResult(ConfigArchive(Version, VantTime(), {}));

    EXPECT_EQ(scheduler.Await(first), scheduler.Await(second));
    EXPECT_EQ(imports, 1);
}

} // namespace
} // namespace Vantor
