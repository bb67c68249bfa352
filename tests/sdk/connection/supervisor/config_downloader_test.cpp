#include "sdk/connection/supervisor/config_downloader.h"

#include <gmock/gmock.h>

#include "sdk/config/config_registration.h"
#include "sdk/core/http/curl_http_client.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/loopback_http_server.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/memory_file_system.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using Code = DownloadStatus::StatusCode;

VANT_USE_TYPES(RegisterConfigTypes);

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class ConfigDownloads : public testing::Test {
protected:
    Task<ConfigArchive> FetchArchive(const Nullable<std::string>& suffix = nullptr) {
        return downloader.DownloadConfigArchiveAsync("SharedGameConfig", archive.Version(), suffix, {});
    }

    DownloadStatus Outcome(const TaskBase& task) {
        EXPECT_TRUE(scheduler.RunUntil([&] { return task.IsDone(); }));
        return DownloadStatus::Of(task);
    }

    const ConfigArchive archive{VantTime::Epoch, {ConfigArchiveEntry::FromBlob("Entry", {1, 2, 3})}};
    const GameConfigSpecializationPatches patches{ContentHash::ComputeFromBytes(archive.ToBytes())};
    const std::string archivePath = Format("/GameConfig/SharedGameConfig/{0}", archive.Version());
    const std::string patchesPath = Format("/GameConfig/SharedGameConfigPatches/{0}", patches.Version);

    CapturedLog log;
    MemoryFileSystem files;
    LoopbackHttpServer cdn;
    CurlHttpClient http;
    ManualScheduler scheduler;
    ConfigDownloader downloader{scheduler,
                                http,
                                FetchRetryPolicy::For(FetchSubject::Configuration, log.Channel(), {}),
                                false,
                                VantorCdnAddress::Create(cdn.Url(), true),
                                "/data",
                                "/builtin"};
};

TEST_F(ConfigDownloads, BadAnswersAreRetriedAndOnlyTheGoodOneIsCached) {
    cdn.Script(archivePath, {{.StatusCode = 503}, {.Body = "garbage"}, {.Body = Text(archive.ToBytes())}});
    EXPECT_EQ(scheduler.Await(FetchArchive("?v=2")).Version(), archive.Version());
    EXPECT_EQ(cdn.Requests().back().Path, archivePath + "?v=2");
    EXPECT_TRUE(log.Contains("Configuration fetching failed, will retry (retryno=2)"));

    EXPECT_EQ(scheduler.Await(FetchArchive()).Version(), archive.Version());
    EXPECT_EQ(cdn.Requests().size(), 3u);
}

TEST_F(ConfigDownloads, ADamagedCacheFileIsReplacedInTheSameCall) {
    cdn.Serve(archivePath, archive.ToBytes());
    cdn.Serve(patchesPath, patches.ToBytes());
    for (const std::string& path : {archivePath, patchesPath}) {
        const std::string file = "/data/GameConfigCache" + path.substr(std::string_view("/GameConfig").size());
        files.CreateDirectory(file.substr(0, file.rfind('/')));
        files.WriteAllText(file, "garbage");
    }

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(scheduler.Await(FetchArchive()).Version(), archive.Version());
        EXPECT_EQ(scheduler.Await(downloader.DownloadConfigPatchesAsync(patches.Version, {}))->Version,
                  patches.Version);
    }
    EXPECT_EQ(cdn.Requests().size(), 2u);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(
                                    HasSubstr("Failed to read ConfigArchive from cache. Purging: "),
                                    HasSubstr("Failed to read GameConfigSpecializationPatches from cache. Purging: ")));
}

TEST_F(ConfigDownloads, BytesOfAnotherVersionAreNeitherTakenNorCachedButFetchedAgain) {
    const ConfigArchive other{VantTime::Epoch, {ConfigArchiveEntry::FromBlob("Entry", {9})}};
    std::vector<uint8_t> tampered = archive.ToBytes();
    tampered.back() ^= 1; // in the payload of "Entry"
    const GameConfigSpecializationPatches otherPatches{ContentHash::ComputeFromBytes(other.ToBytes())};
    cdn.Script(archivePath,
               {{.Body = Text(other.ToBytes())}, {.Body = Text(tampered)}, {.Body = Text(archive.ToBytes())}});
    cdn.Script(patchesPath, {{.Body = Text(otherPatches.ToBytes())}, {.Body = Text(patches.ToBytes())}});

    EXPECT_EQ(scheduler.Await(FetchArchive()).Version(), archive.Version());
    EXPECT_EQ(scheduler.Await(downloader.DownloadConfigPatchesAsync(patches.Version, {}))->Version, patches.Version);
    EXPECT_EQ(cdn.Requests().size(), 5u);
    const std::string blob = Format("SharedGameConfig/{0}", archive.Version());
    EXPECT_TRUE(log.Contains(Format("Config archive {0} says that it is version {1}", blob, other.Version())));
    EXPECT_TRUE(log.Contains(Format("Config archive {0}: entry Entry does not hold the bytes of its hash", blob)));
    EXPECT_TRUE(log.Contains(Format("say that they are version {0}, not {1}", otherPatches.Version, patches.Version)));

    const std::string cached = "/data/GameConfigCache/" + blob;
    EXPECT_EQ(files.ReadAllBytes(cached), archive.ToBytes());

    // What lies in the cache is held to its name as well.
    files.WriteAllBytes(cached, other.ToBytes());
    cdn.Serve(archivePath, archive.ToBytes());
    EXPECT_EQ(scheduler.Await(FetchArchive()).Version(), archive.Version());
    EXPECT_EQ(cdn.Requests().size(), 6u);
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("Failed to read ConfigArchive from cache. Purging: ")));
    EXPECT_EQ(files.ReadAllBytes(cached), archive.ToBytes());
}

TEST_F(ConfigDownloads, AMaximumOfFourMeansFiveTries) {
    EXPECT_EQ(Outcome(FetchArchive()).Code, Code::Error);
    EXPECT_EQ(cdn.Requests().size(), 5u);
}

TEST_F(ConfigDownloads, ACdnThatNeverAnswersTimesOutAfterFiftySeconds) {
    cdn.Script(archivePath, {{.Misbehaviour = HttpMisbehaviour::NeverAnswer}});
    const Task<ConfigArchive> download = FetchArchive();
    scheduler.Advance(VantDuration::FromMilliseconds(49'999));
    EXPECT_EQ(DownloadStatus::Of(download).Code, Code::Downloading);
    scheduler.Advance(VantDuration::FromMilliseconds(1));
    EXPECT_EQ(DownloadStatus::Of(download).Code, Code::Timeout);
}

TEST_F(ConfigDownloads, CancellingEndsEndlessRetries) {
    downloader.Retries.MaxRetries = ConnectionConfig::Unlimited;
    const CancellationSource cancellation;
    const auto download = downloader.DownloadConfigPatchesAsync(patches.Version, cancellation.Token());
    ASSERT_TRUE(scheduler.RunUntil([&] { return cdn.Requests().size() > 10; }));
    cancellation.Cancel();
    EXPECT_EQ(Outcome(download).Code, Code::Cancelled);
}

TEST_F(ConfigDownloads, OfflineThereIsOnlyTheBuiltInArchive) {
    downloader.IsOfflineMode = true;
    files.CreateDirectory("/builtin");
    archive.WriteToFile("/builtin/SharedGameConfig.vta");

    EXPECT_EQ(scheduler.Await(FetchArchive()).Version(), archive.Version());
    EXPECT_FALSE(scheduler.Await(downloader.DownloadConfigPatchesAsync(ContentHash::None, {})));
    EXPECT_EQ(ExceptionMessage(Outcome(downloader.DownloadConfigPatchesAsync(patches.Version, {})).Error),
              "offline mode does not support patching");
    const auto other = downloader.DownloadConfigArchiveAsync("SharedGameConfig", patches.Version, nullptr, {});
    EXPECT_THAT(ExceptionMessage(Outcome(other).Error),
                HasSubstr(Format("can only use current {0}", archive.Version())));
    EXPECT_THAT(cdn.Requests(), testing::IsEmpty());
}

} // namespace
} // namespace Vantor
